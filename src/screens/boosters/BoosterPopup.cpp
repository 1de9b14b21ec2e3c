/*
 * Opens and closes two views together, the active slots and the inventory, and chooses between the
 * inventory and a no-connection notice. The choice is made once per showing, so a connection that
 * changes meanwhile has no effect until the popup is shown again.
 */
#include "screens/boosters/BoosterPopup.h"

#include "backend/ServiceContainer.h"
#include "backend/service/PlayFabService.h"
#include "framework/widgets/ZButton.h"
#include "screens/boosters/slots/BoosterActiveSlotUI.h"
#include "screens/boosters/slots/BoosterInventoryUI.h"
#include "services/analytics/AnalyticService.h"
#include "shell/AudioManager.h"
#include "shell/ManagerContainer.h"

namespace vantrel {

REGISTER_COMPONENT(BoosterPopup);

void BoosterPopup::Bind(Binder& scene) {
    scene("BtnHide", _btnHide)("ActiveSlots", _activeSlotView)("NoInternetContainer", _noInternetContainer);
    // One scene name is bound twice: as a node to switch on and off, and as the view that fills
    // it.
    scene("Inventory", _inventoryContainer)("Inventory", _inventoryView);
}

void BoosterPopup::OnShow() {
    _activeSlotView->Begin();
    const bool isOnline = Services().PlayFab->CheckAllowRequest();
    _inventoryContainer->SetActive(isOnline);
    if (isOnline)
        _inventoryView->Begin();
    _noInternetContainer->SetActive(!isOnline);
    AddEvents();
    Analytics().Firebase->BoosterMenuOpen();
}

void BoosterPopup::OnHide() {
    // Runs even when OnShow skipped the inventory's Begin for want of a connection, so End has to
    // cope without it.
    _inventoryView->End();
    _activeSlotView->End();
    RemoveEvents();
}

void BoosterPopup::OnAddEvents() {
    _btnHide->AddOnClickListener(this, &BoosterPopup::OnBtnHideClick);
}

void BoosterPopup::OnRemoveEvents() {
    _btnHide->RemoveOnClickListener();
}

void BoosterPopup::OnBtnHideClick() {
    Managers().Audio->PlayCloseButtonAudio();
    Hide();
    Analytics().Firebase->BoosterMenuClose();
}

} // namespace vantrel
