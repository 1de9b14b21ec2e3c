/*
 * Runs the cash and offline slots between Begin and End. Begin shows both, fills them and
 * subscribes to three booster manager events; End unsubscribes and hides them. All three events
 * lead to the same refresh, which has each slot read its state anew, so it does not matter which
 * event came or how often.
 */
#include "screens/boosters/slots/BoosterActiveSlotUI.h"

#include "backend/ServiceContainer.h"
#include "backend/service/PlayFabService.h"
#include "economy/boosters/BoosterManager.h"
#include "screens/boosters/BoosterScreens.h"
#include "screens/boosters/slots/BoosterPopupActiveSlotItemView.h"
#include "shell/ManagerContainer.h"

namespace vantrel {

REGISTER_COMPONENT(BoosterActiveSlotUI);

void BoosterActiveSlotUI::Bind(Binder& scene) {
    scene("CashSlot", _cashSlot)("OfflineSlot", _offlineSlot);
}

void BoosterActiveSlotUI::Begin() {
    _cashSlot->Show({.BoosterType = BoosterType::Cash_Multiplier});
    _offlineSlot->SetInfo(Services().PlayFab->CheckAllowRequest() ? "Active Offline" : "No Connection");
    _offlineSlot->Show({.BoosterType = BoosterType::Offline_IdleCash_Multiplier});
    // Has to follow both Show calls, because the refresh does nothing while the cash slot is not
    // visible.
    RefreshActiveSlots();

    Managers().Booster->OnBoostersCheckEvent.Add(this, &BoosterActiveSlotUI::RefreshActiveSlots);
    Managers().Booster->OnBoosterActivatedEvent.Add(this, &BoosterActiveSlotUI::RefreshActiveSlots);
    Managers().Booster->OnBoosterFinishedEvent.Add(this, &BoosterActiveSlotUI::RefreshActiveSlots);
}

void BoosterActiveSlotUI::End() {
    BoosterScreens::StopListening(this);
    _cashSlot->Hide();
    _offlineSlot->Hide();
}

void BoosterActiveSlotUI::RefreshActiveSlots() {
    // An earlier handler of the same event may have closed the popup.
    if (!_cashSlot->Visible())
        return;
    // The cash slot's visibility stands for both, as they are shown and hidden together.
    _cashSlot->RefreshActiveBooster();
    _offlineSlot->RefreshActiveBooster();
}

} // namespace vantrel
