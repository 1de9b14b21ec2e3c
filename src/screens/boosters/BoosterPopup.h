#pragma once

#include "framework/ui/ZPopup.h"

namespace vantrel {

class BoosterActiveSlotUI;
class BoosterInventoryUI;
class ZButton;

struct BoosterPopupData {};

/// The running boosters above the owned ones. Using one is up to the backend, so without it the list gives way to a
/// notice.
class BoosterPopup final : public ZPopup<BoosterPopupData> {
public:
    void Bind(Binder& scene) override;

private:
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

    void OnBtnHideClick();

    Ref<ZButton> _btnHide;
    Ref<vantrel::Node> _noInternetContainer;
    Ref<vantrel::Node> _inventoryContainer;
    Ref<BoosterInventoryUI> _inventoryView;
    Ref<BoosterActiveSlotUI> _activeSlotView;
};

} // namespace vantrel
