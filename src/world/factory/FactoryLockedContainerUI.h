#pragma once

#include "framework/ui/ZBehaviour.h"

namespace vantrel {

class Animator;
class Text;
class TooltipInvokerComponent;
class ZButton;
enum class FactoryLockedState;
struct FactoryDbo;

struct FactoryLockedContainerUIData {
    Shared<vantrel::FactoryDbo> FactoryDbo;
};

/// The site of a factory that is not built yet, with a lock that explains itself or with the button that builds it.
class FactoryLockedContainerUI final : public ZBehaviour<FactoryLockedContainerUIData> {
public:
    Event<> OnUnlockButtonClickEvent;

    void Bind(Binder& scene) override;
    void RefreshState(FactoryLockedState state);

private:
    void OnShow() override;
    void OnRefresh() override;
    void OnHide() override;

    Ref<Animator> _initializeAnimator;
    Ref<ZButton> _btnUnlock;
    Ref<Text> _txtFactory;
    Ref<Text> _txtSectorNo;
    Ref<vantrel::Node> _lockAreaContainer;
    Ref<vantrel::Node> _avaliableAreaContainer;
    Ref<TooltipInvokerComponent> _tooltipInvoker;
};

} // namespace vantrel
