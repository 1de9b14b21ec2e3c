/*
 * Two slots of the booster inventory: one uses an owned booster, the other opens the store. A tap
 * on use checks the connection, starts that slot's loading icon, raises OnItemUseClickEvent and
 * then asks the booster manager. The slot does not disable itself; whoever listens to the event
 * does that through SetUseDisabled, and enabling it again also ends the loading icon. The store
 * slot follows the store manager's start to know when its own icon may go.
 */
#include "screens/boosters/slots/BoosterInventorySlots.h"

#include "backend/ServiceContainer.h"
#include "backend/service/PlayFabService.h"
#include "economy/boosters/BoosterManager.h"
#include "engine/render/Text.h"
#include "framework/widgets/ZButton.h"
#include "monetization/store/StoreManager.h"
#include "screens/boosters/BoosterScreens.h"
#include "screens/boosters/slots/BoosterEmblem.h"
#include "services/analytics/AnalyticService.h"
#include "shell/AudioManager.h"
#include "shell/ManagerContainer.h"

namespace vantrel {

REGISTER_COMPONENT(BoosterInventorySlotItemContentView);
REGISTER_COMPONENT(BoosterInventorySlotItemGetMoreStateUI);

void BoosterInventorySlotItemContentView::Bind(Binder& scene) {
    scene("BoosterEmblem", _emblem)("BtnUse", _btnUse)("TxtAmountLeft", _txtAmountLeft)("LoadingIcon", _loadingIcon);
}

void BoosterInventorySlotItemContentView::OnShow() {
    Refresh();
    _btnUse->AddOnClickListener(this, &BoosterInventorySlotItemContentView::OnUse);
}

void BoosterInventorySlotItemContentView::OnRefresh() {
    _txtAmountLeft->SetText(fmt::format("{} Left", Data().BoosterInventory->Count));
    _emblem->Draw(*Data().BoosterDefinition);
}

void BoosterInventorySlotItemContentView::OnHide() {
    _btnUse->RemoveOnClickListener();
}

void BoosterInventorySlotItemContentView::SetUseDisabled(bool disabled) {
    _isUseDisabled = disabled;
    _btnUse->SetInteractible(!disabled);
    _btnUse->SetDisable(disabled);
    // Disabling must leave the icon alone: it happens during OnUse, just after the tapped slot has
    // turned its icon on.
    if (!disabled)
        _loadingIcon->SetActive(false);
}

void BoosterInventorySlotItemContentView::OnUse() {
    // A button calls back a moment after its tap, so another slot may have been quicker.
    if (_isUseDisabled)
        return;
    Managers().Audio->PlayCommonButtonAudio();
    if (!Services().PlayFab->CheckAllowRequest())
        return BoosterScreens::ShowNoInternet();

    _loadingIcon->SetActive(true);
    // Raised before the request, so that all slots are already disabled if the answer comes back
    // within the call to Use.
    OnItemUseClickEvent();
    Managers().Booster->Use(Data().BoosterDefinition->Id, 1);
}

void BoosterInventorySlotItemGetMoreStateUI::Bind(Binder& scene) {
    scene("BtnGetMore", _btnUse)("LoadingIcon", _loadingIcon);
}

void BoosterInventorySlotItemGetMoreStateUI::OnShow() {
    _btnUse->AddOnClickListener(this, [] {
        // Only a tap that really leads to the store is counted; a store that is loading or out of
        // reach is not.
        if (BoosterScreens::OpenStore())
            Analytics().Firebase->BoosterGetMore();
    });
    StoreManager& store = *Managers().Store;
    store.OnStoreManagerInitializeSuccessEvent.Add(this, &BoosterInventorySlotItemGetMoreStateUI::HideLoadingIcon);
    store.OnStoreManagerInitializeFailEvent.Add(this, &BoosterInventorySlotItemGetMoreStateUI::HideLoadingIcon);
    // Covers a store that finished starting before this slot was shown, for which neither event
    // would come any more.
    _loadingIcon->SetActive(store.State() == StoreManagerState::NotReady);
}

void BoosterInventorySlotItemGetMoreStateUI::OnHide() {
    // Pairs with OnShow, which would otherwise add the same handlers again at the next show.
    _btnUse->RemoveOnClickListener();
    Managers().Store->OnStoreManagerInitializeSuccessEvent.RemoveAll(this);
    Managers().Store->OnStoreManagerInitializeFailEvent.RemoveAll(this);
}

void BoosterInventorySlotItemGetMoreStateUI::HideLoadingIcon() {
    _loadingIcon->SetActive(false);
}

} // namespace vantrel
