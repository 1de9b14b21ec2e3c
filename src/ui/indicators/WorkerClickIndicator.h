#pragma once

#include "framework/ui/ZBehaviour.h"

namespace vantrel {

class ClickHandAnimView;
class Graphic;
class ZButton;

struct WorkerClickIndicatorData {
    Action OnWorkerClickIndicatorBtnProductClicked;
    bool HideOnPopupShow = false; ///< Taps pass through, and the hand goes, while a popup is shown.
    bool ShowAnimation = false;   ///< Whether the hand is wanted.
};

/// The unseen button over a worker that makes a product, and the hand that invites the tap.
class WorkerClickIndicator final : public ZBehaviour<WorkerClickIndicatorData> {
public:
    void Bind(Binder& scene) override;

    ZButton& BtnProductSpawn() const { return *_btnProductSpawn; }
    void ShowAnimation();
    void HideAnimation();

private:
    void OnShow() override;
    void OnHide() override;

    void OnBtnProductClick();
    void OnShowPopup();
    void OnHidePopup();

    Ref<ZButton> _btnProductSpawn;
    Ref<Graphic> _tapTarget;
    Ref<ClickHandAnimView> _clickHandAnimView;
};

} // namespace vantrel
