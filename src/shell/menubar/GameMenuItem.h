#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class Animator;
class CanvasGroup;
class Text;
class TooltipInvokerComponent;
class ZToggleButton;

/// One button of the menu bar, with its lock and the tooltip that explains it.
class GameMenuItem final : public Component {
public:
    Ref<ZToggleButton> Btn;
    Ref<TooltipInvokerComponent> TooltipInvoker;

    void Bind(Binder& scene) override;

    void Select();
    void UnSelect();
    void SetLocked(bool locked);
    /// For good, even if the button is locked again.
    void RetireTooltip();

private:
    void OnEnable() override;

    Ref<Animator> _animator;
    Ref<Text> _txtLabel;
    Ref<vantrel::Node> _imgLock;
    Ref<CanvasGroup> _look;
    float _initialTextSize = 0;
    bool _isSelected = false;
};

} // namespace vantrel
