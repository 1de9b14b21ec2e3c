/*
 * Puts the machine's screen together: it hands the widgets their parts of the saved record,
 * reports the leave button to the controller and applies refills itself. Save gathers the heap
 * into the record, stamps the time and stores it. A refill brings new claws and a new heap
 * together, while the controller calls DropPrize alone when its countdown is over. The refill
 * offer is tested against the current state on each request, so callers needn't check first.
 */
#include "minigame/clawmachine/ClawMachineMiniGameView.h"

#include "data/RepositoryManager.h"
#include "data/minigame/MiniGameRepository.h"
#include "framework/widgets/ZButton.h"
#include "minigame/MiniGameManager.h"
#include "minigame/clawmachine/ClawController.h"
#include "minigame/clawmachine/MiniGameClawMachineTimerManager.h"
#include "minigame/clawmachine/PrizeFactory.h"
#include "minigame/ui/ChestOpenUI.h"
#include "minigame/ui/ControlPanelUI.h"
#include "minigame/ui/MiniChestUI.h"
#include "minigame/ui/SkipTimerUI.h"
#include "shell/AudioManager.h"
#include "shell/ManagerContainer.h"
#include "shell/scoreboard/MiniGameScoreboardControllerView.h"
#include "shell/states/MiniGameState.h"
#include "shell/states/MiniGameStateController.h"
#include "shell/states/StateContainer.h"

namespace vantrel {
namespace {

MiniGameScoreboardControllerView& Scoreboard() {
    return States().MiniGameState->MiniGameStateController->Scoreboard();
}

} // namespace

REGISTER_COMPONENT(ClawMachineMiniGameView);

void ClawMachineMiniGameView::Bind(Binder& scene) {
    scene("Claw", ClawController)("Heap", PrizeFactory)("ControlPanelUI", ControlPanelUI)("MiniChestUI", MiniChestUI);
    scene("SkipTimerUI", SkipTimerUI)("ChestOpenUI", ChestOpenUI)("BtnLeave", _btnHide);
}

void ClawMachineMiniGameView::OnBegin() {
    AddEvents();
    ClawMachineMiniGameData& saved = *_model->Dbo();
    // The first-play flag is read and cleared in one step, so the panel gets it once; the next
    // Save stores the change.
    ControlPanelUI->Show({.TicketData = saved.TicketData, .IsFirstPlay = std::exchange(saved.IsFirstPlay, false)});
    ClawController->Show();
    // Each kind of prize needs a target to fly to; boosts share the one for SC.
    PrizeFactory->Show({.PrizeData = saved.PrizeData,
                        .TargetAnimTransforms = {{PrizeType::SC, Scoreboard().GetSectorCashTransform()},
                                                 {PrizeType::HC, Scoreboard().GetGalaxyCashTransform()},
                                                 {PrizeType::MiniChest, MiniChestUI->MiniChestBoxTransform()},
                                                 {PrizeType::Boost, Scoreboard().GetSectorCashTransform()}}});
    MiniChestUI->Show({.MiniChestData = saved.MiniChestData});
    Refresh();
}

void ClawMachineMiniGameView::OnEnd() {
    ControlPanelUI->Hide();
    ClawController->Hide();
    PrizeFactory->Hide();
    MiniChestUI->Hide();
    RemoveEvents();
}

// The chest's progress is left out, since the controller refreshes MiniChestUI directly.
void ClawMachineMiniGameView::OnRefresh() {
    ControlPanelUI->Refresh();
}

void ClawMachineMiniGameView::OnAddEvents() {
    MiniGameManager& manager = *Managers().MiniGame;
    manager.OnMiniGameRefillTicketsWithAdSuccessEvent.Add(this, &ClawMachineMiniGameView::Refill);
    manager.OnMiniGameRefillTicketsWithAdFailedEvent.Add(this, [this] { ControlPanelUI->OnRewardedVideoFailed(); });
    manager.OnMiniGameRefillTicketsWithHCSuccessEvent.Add(this, &ClawMachineMiniGameView::Refill);
    manager.OnMiniGameRefillTicketsWithHCFailedEvent.Add(this, [this] { Refresh(); });
    _btnHide->AddOnClickListener(this, [this] {
        Managers().Audio->PlayCloseButtonAudio();
        OnMiniGameViewBtnHideClickEvent();
    });
}

void ClawMachineMiniGameView::OnRemoveEvents() {
    MiniGameManager& manager = *Managers().MiniGame;
    manager.OnMiniGameRefillTicketsWithAdSuccessEvent.RemoveAll(this);
    manager.OnMiniGameRefillTicketsWithAdFailedEvent.RemoveAll(this);
    manager.OnMiniGameRefillTicketsWithHCSuccessEvent.RemoveAll(this);
    manager.OnMiniGameRefillTicketsWithHCFailedEvent.RemoveAll(this);
    _btnHide->RemoveOnClickListener();
}

void ClawMachineMiniGameView::Save() {
    // The heap must be in the record before the repository stores it, and the stamp tells CatchUp
    // where to count from.
    PrizeFactory->SaveRewardItemDataList();
    _model->Dbo()->LastOnlineTime = DateTime::UtcNow();
    Repositories().MiniGame->Save();
}

// Resets the countdown without starting it: IsActive stays false until a collected prize brings
// the heap below its threshold.
void ClawMachineMiniGameView::DropPrize() {
    ClawMachineMiniGamePrizeData& prizes = *_model->Dbo()->PrizeData;
    prizes.DropTimerLeft = prizes.DropTimerDuration;
    prizes.IsActive = false;
    if (SkipTimerUI->Visible())
        SkipTimerUI->Hide();
    PrizeFactory->DropPrize();
    Save();
}

void ClawMachineMiniGameView::ShowChestOpenUI(ChestOpenUIData data) {
    ChestOpenUI->Show(std::move(data));
    Scoreboard().HideScoreBoard();
}

void ClawMachineMiniGameView::HideChestOpenUI() {
    ChestOpenUI->Hide();
    // Asked only after the chest is hidden, because a visible one blocks the offer.
    OfferRefill();
    Scoreboard().ShowScoreboard();
}

void ClawMachineMiniGameView::OfferRefill() const {
    if (AllowShowRefillPopup())
        Managers().MiniGame->ShowRefillPopup();
}

bool ClawMachineMiniGameView::AllowShowRefillPopup() const {
    const ClawMachineMiniGameData& saved = *_model->Dbo();
    // A full chest blocks the offer as well: it has yet to open, and HideChestOpenUI asks again
    // afterwards.
    return !ControlPanelUI->IsRefillPopupOpen() && saved.TicketData->RemainingTicket == 0 &&
           saved.MiniChestData->CurrentProgress < saved.MiniChestData->MaxProgress && !ChestOpenUI->Visible();
}

// Serves ad and HC refills alike, so both add AdTicketIncreaseCount. With a gain of 3 and a
// maximum of 5, 4 claws become 5.
void ClawMachineMiniGameView::Refill() {
    ClawMachineMiniGameTicketData& tickets = *_model->Dbo()->TicketData;
    const int gain = Managers().MiniGame->ClawMachineMiniGameConfigDbo().AdTicketIncreaseCount;
    tickets.RemainingTicket = std::min(tickets.RemainingTicket + gain, tickets.MaxTicket);
    // The old heap's countdown ends with it. The claws are already added, so the save in DropPrize
    // includes them.
    ClawMachineTimers().TimerDrop->StopTimer(false);
    DropPrize();
    ControlPanelUI->OnRewardedVideoSuccess();
}

} // namespace vantrel
