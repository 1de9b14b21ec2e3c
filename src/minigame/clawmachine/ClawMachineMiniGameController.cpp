/*
 * Applies the machine's rules to the saved record. Input spends a claw, the capture hands over its
 * prizes, and each prize is paid when its flight ends, which may start the countdown to the next
 * heap or fill the chest. Two timers count down to the next claw and the next heap, and CatchUp
 * takes the time since the record's last stamp off whichever is due to run. Settle pays what is
 * pending and holds the stamp until CatchUp runs again. Chest rewards wait in a list that is
 * emptied as it is paid, so a second payment finds nothing.
 */
#include "minigame/clawmachine/ClawMachineMiniGameController.h"

#include "economy/currency/CurrencyManager.h"
#include "economy/rewards/RewardHelper.h"
#include "minigame/MiniGameManager.h"
#include "minigame/clawmachine/ClawController.h"
#include "minigame/clawmachine/ClawMachineMiniGamePrizeDataConfig.h"
#include "minigame/clawmachine/MiniGameClawMachineTimerManager.h"
#include "minigame/clawmachine/PrizeFactory.h"
#include "minigame/clawmachine/PrizeItem.h"
#include "minigame/popups/SkipTimerPopup.h"
#include "minigame/ui/ChestOpenUI.h"
#include "minigame/ui/ControlPanelUI.h"
#include "minigame/ui/MiniChestUI.h"
#include "minigame/ui/SkipTimerUI.h"
#include "platform/backend/BackendClient.h"
#include "services/analytics/AnalyticService.h"
#include "shell/ManagerContainer.h"
#include "ui/PopupManager.h"

namespace vantrel {
namespace {

constexpr float TIMER_INTERVAL = 1;
/// Seconds between the prizes of a capture as they fly off.
constexpr float COLLECT_STAGGER = 0.25f;

// The prize's own Amount stays out: the reward carries the size and a count of 1. The cast needs
// PrizeSize and MiniGameRewardSize to number their sizes alike.
MiniGameRewardData CreateMiniGameRewardData(const PrizeItemData& prize) {
    MiniGameRewardData reward{.Type = prize.Type == PrizeType::Boost ? RewardType::Boost : RewardType::Currency,
                              .Size = static_cast<MiniGameRewardSize>(prize.Size),
                              .Amount = 1};
    if (prize.Type == PrizeType::SC)
        reward.SubType = RewardSubType::SC;
    else if (prize.Type == PrizeType::HC)
        reward.SubType = RewardSubType::HC;
    return reward;
}

double Worth(const std::vector<Ref<PrizeItem>>& prizes, PrizeType type) {
    double sum = 0;
    for (const Ref<PrizeItem>& prize : prizes)
        if (prize->Data().Type == type)
            sum += prize->Data().Amount;
    return sum;
}

// Expects an entry of that currency among the rewards. The drawn amount goes through
// CreateRewardDbo, and the result is the amount of the reward built from it.
double Worth(const std::vector<MiniChestRewardData>& rewards, RewardSubType currency) {
    const auto reward = std::ranges::find(rewards, currency, &MiniChestRewardData::SubType);
    const int amount = ClawMachineMiniGamePrizeDataConfig::Instance().GetMiniChestAmount(*reward);
    return RewardHelper::CreateRewardDbo(reward->Type, currency, amount)->Amount;
}

} // namespace

using Controller = ClawMachineMiniGameController;

void ClawMachineMiniGameController::OnBegin() {
    // The view shows the saved heap before CatchUp may drop a new one, and the listeners are in
    // place before CatchUp starts the timers. The offer comes last, since claws gained while away
    // may make it needless.
    _view->Begin();
    AddEvents();
    CatchUp();
    _view->OfferRefill();
}

void ClawMachineMiniGameController::OnEnd() {
    // The claw may have come up while the screen was closing.
    Settle();
    // Settle still needs the view and the model. The listeners go before the model does, because
    // the timers' handlers read it.
    RemoveEvents();
    _view->End();
    _model = nullptr;
}

void ClawMachineMiniGameController::OnAddEvents() {
    _view->ControlPanelUI->OnClawMachineMovementEvent.Add(this, &Controller::ClawMachineMovement);
    _view->ControlPanelUI->OnClawMachineCaptureEvent.Add(this, &Controller::ClawMachineCapture);
    _view->ClawController->OnClawMachineGiveRewardEvent.Add(this, &Controller::ClawMachineGiveReward);
    _view->PrizeFactory->OnPrizeItemCollectAnimAllCompleteEvent.Add(this,
                                                                    [this] { _view->ClawController->DefaultClaw(); });
    _view->MiniChestUI->OnMiniChestProgressCompletedEvent.Add(this, &Controller::MiniChestProgressCompleted);
    _view->OnMiniGameViewBtnHideClickEvent.Add(this, [] { Managers().MiniGame->StopMiniGame(); });
    _view->SkipTimerUI->OnMiniGameViewBtnSkipTimerPopupClickEvent.Add(this, &Controller::ShowSkipTimerPopup);
    _view->ChestOpenUI->OnChestAnimationsCompletedEvent.Add(this, [this] {
        // Paid first, so that the save in HideChestOpenUI includes the rewards.
        PayMiniChest();
        HideChestOpenUI();
    });
    Managers().MiniGame->OnSkipPrizeTimerWithAdSuccessEvent.Add(this, &Controller::SkipDropTimer);

    MiniGameClawMachineTimerManager& timers = ClawMachineTimers();
    timers.OnClawMachineTimerClawStartEvent.Add(this, &Controller::Refresh);
    timers.OnClawMachineTimerClawTickEvent.Add(this, &Controller::OnClawTimerTick);
    timers.OnClawMachineTimerClawStopEvent.Add(this, &Controller::OnClawTimerStop);
    timers.OnClawMachineTimerDropTickEvent.Add(this, &Controller::OnDropTimerTick);
    timers.OnClawMachineTimerDropStopEvent.Add(this, &Controller::ContinueDropTimer);
}

// Must name every event that OnAddEvents subscribes to. The timers and the mini-game manager are
// not owned by this screen, and a handler left there could be called after the model is gone.
void ClawMachineMiniGameController::OnRemoveEvents() {
    MiniGameClawMachineTimerManager& timers = ClawMachineTimers();
    for (EventBase* event : std::initializer_list<EventBase*>{
             &_view->ControlPanelUI->OnClawMachineMovementEvent, &_view->ControlPanelUI->OnClawMachineCaptureEvent,
             &_view->ClawController->OnClawMachineGiveRewardEvent,
             &_view->PrizeFactory->OnPrizeItemCollectAnimAllCompleteEvent,
             &_view->MiniChestUI->OnMiniChestProgressCompletedEvent, &_view->OnMiniGameViewBtnHideClickEvent,
             &_view->SkipTimerUI->OnMiniGameViewBtnSkipTimerPopupClickEvent,
             &_view->ChestOpenUI->OnChestAnimationsCompletedEvent,
             &Managers().MiniGame->OnSkipPrizeTimerWithAdSuccessEvent, &timers.OnClawMachineTimerClawStartEvent,
             &timers.OnClawMachineTimerClawTickEvent, &timers.OnClawMachineTimerClawStopEvent,
             &timers.OnClawMachineTimerDropTickEvent, &timers.OnClawMachineTimerDropStopEvent})
        event->RemoveAll(this);
}

void ClawMachineMiniGameController::CatchUp() {
    // Read before anything below saves, since a save moves LastOnlineTime to now. A clock that was
    // set back counts as no time at all.
    const auto elapsed =
        static_cast<float>(std::max((DateTime::UtcNow() - _model->Dbo()->LastOnlineTime).TotalSeconds(), 0.0));
    if (Prizes().IsActive)
        Prizes().DropTimerLeft -= elapsed;
    _isAway = false;
    ClawMachineTimers().TimerDrop->StopTimer(false);
    // With 300 seconds left and 400 away, the rest is -100 and the heap drops at once; after 100
    // away, the timer starts for the remaining 200.
    ContinueDropTimer();
    CalculateTicketGain(elapsed);
    _view->Save();
}

void ClawMachineMiniGameController::Settle() {
    // Set first, so that the last prize paid below doesn't bring up the refill offer and MarkTime
    // leaves the stamp alone.
    _isAway = true;
    _view->PrizeFactory->FinishCollectAnimations();
    // Does nothing unless the chest is full. Otherwise it draws the rewards, and PayMiniChest
    // hands them out without waiting for the opening animation.
    MiniChestProgressCompleted();
    PayMiniChest();
    _view->Save();
}

// The game also saves by itself, and time that the timers have counted must not be caught up again.
void ClawMachineMiniGameController::MarkTime() {
    // After Settle a late tick must not move the stamp, or CatchUp would miss the time before it.
    if (!_isAway)
        _model->Dbo()->LastOnlineTime = DateTime::UtcNow();
}

// Claws.

void ClawMachineMiniGameController::CalculateTicketGain(float elapsed) {
    ClawMachineMiniGameTicketData& tickets = Tickets();
    if (!tickets.IsTicketMax())
        tickets.TicketGainTimerLeft -= elapsed;
    if (!tickets.IsTicketMax() && tickets.TicketGainTimerLeft <= 0) {
        // With a duration of 600, 100 left and 1500 away, the timer stands at -1400. That makes
        // trunc(1400 / 600 + 1) = 3 periods, and the next claw is due in 1800 - 1400 = 400
        // seconds.
        const float overdue = -tickets.TicketGainTimerLeft;
        const float periods = std::trunc(overdue / tickets.TicketGainTimerDuration + 1);
        // The cap at MaxTicket comes before the cast, so that a very long absence still fits an
        // int; GiveTicket then clamps the total.
        GiveTicket(tickets.TicketGain * static_cast<int>(std::min(static_cast<float>(tickets.MaxTicket), periods)));
        tickets.TicketGainTimerLeft = tickets.TicketGainTimerDuration * periods - overdue;
    }
    StartTicketDataTimer();
    Refresh();
}

void ClawMachineMiniGameController::GiveTicket(int count) {
    Tickets().RemainingTicket = std::clamp(Tickets().RemainingTicket + count, 0, Tickets().MaxTicket);
}

// Restarts from the time left, so spending a claw in the middle of a wait doesn't begin the wait
// anew. With all claws in hand nothing runs, and the full duration stands ready for the next one
// spent.
void ClawMachineMiniGameController::StartTicketDataTimer() {
    ZTimer& timer = *ClawMachineTimers().TimerClaw;
    timer.StopTimer(false);
    if (Tickets().IsTicketMax())
        Tickets().TicketGainTimerLeft = Tickets().TicketGainTimerDuration;
    else
        timer.StartTimer(TIMER_INTERVAL, Tickets().TicketGainTimerLeft, false);
}

void ClawMachineMiniGameController::OnClawTimerTick(float elapsed) {
    Tickets().TicketGainTimerLeft -= elapsed;
    Refresh();
}

void ClawMachineMiniGameController::OnClawTimerStop() {
    // A stop with time left gives no claw and only restarts the timer for the rest.
    if (Tickets().TicketGainTimerLeft <= 0) {
        Tickets().TicketGainTimerLeft = Tickets().TicketGainTimerDuration;
        GiveTicket(Tickets().TicketGain);
    }
    StartTicketDataTimer();
    Refresh();
}

// The next heap.

void ClawMachineMiniGameController::StartDropTimer() {
    Prizes().IsActive = true;
    Prizes().DropEndTime = DateTime::UtcNow().AddSeconds(Prizes().DropTimerLeft);
    ClawMachineTimers().TimerDrop->StartTimer(TIMER_INTERVAL, Prizes().DropTimerLeft, false);
    _view->Save();
    _view->SkipTimerUI->Show({.PrizaData = _model->Dbo()->PrizeData});
}

void ClawMachineMiniGameController::OnDropTimerTick(float elapsed) {
    if (Prizes().IsActive)
        Prizes().DropTimerLeft -= elapsed;
    // The claw timer's tick marks the time through Refresh; this one doesn't refresh, so it marks
    // the time itself.
    MarkTime();
}

void ClawMachineMiniGameController::ContinueDropTimer() {
    if (!Prizes().IsActive)
        return;
    if (Prizes().DropTimerLeft <= 0)
        _view->DropPrize();
    else
        StartDropTimer();
}

void ClawMachineMiniGameController::SkipDropTimer() {
    // The timer's stop is answered by ContinueDropTimer, which drops the heap only when no time is
    // left.
    Prizes().DropTimerLeft = 0;
    ClawMachineTimers().TimerDrop->StopTimer(true);
}

void ClawMachineMiniGameController::ShowSkipTimerPopup() const {
    PopupManager::ShowModal(PopupName::SkipTimerPopup, SkipTimerPopupData{.PrizaData = _model->Dbo()->PrizeData});
}

// A capture.

bool ClawMachineMiniGameController::IsIdle() const {
    // Input waits for both the claw's sequence and the prizes' flights, so captures can't overlap.
    return _view->ClawController->IsAnimationSequenceCaptureFinished() &&
           _view->PrizeFactory->IsAnimationPrizeCollectFinished();
}

void ClawMachineMiniGameController::ClawMachineMovement(float input) {
    if (IsIdle())
        _view->ClawController->MoveClaw(input);
}

void ClawMachineMiniGameController::ClawMachineCapture() {
    if (!IsIdle() || Tickets().RemainingTicket <= 0)
        return;
    _view->ClawController->CaptureClaw();
    --Tickets().RemainingTicket;
    ++_ticketUseCount;
    Managers().MiniGame->RequestCommand_MiniGameTicketCountDecrease();
    // With 5 of 5 claws, the first one spent leaves 4 and starts the timer at the full duration.
    StartTicketDataTimer();
    Refresh();
}

void ClawMachineMiniGameController::ClawMachineGiveReward(const ClawMachineGiveRewardEventArgs& e) {
    float delay = 0;
    for (const Ref<PrizeItem>& prize : e.RewardItems) {
        // Three prizes leave after 0.25, 0.5 and 0.75 seconds.
        delay += COLLECT_STAGGER;
        prize->PlayAnimationCollect(delay);
        prize->OnCollectAnimCompleteEvent.Add(this, &Controller::OnPrizeCollected);
    }
    // Without prizes OnPrizeCollected doesn't run for this capture, so the offer has to be made
    // here.
    if (e.RewardItems.empty())
        _view->OfferRefill();
    Analytics().Firebase->MiniGameClawCollect(
        {.GemsEarn = Worth(e.RewardItems, PrizeType::HC), .SectorCashEarn = Worth(e.RewardItems, PrizeType::SC)});
}

void ClawMachineMiniGameController::OnPrizeCollected(const Ref<PrizeItem>& prize) {
    Prizes().RemainingPrizeCount = _view->PrizeFactory->GetRemainingPrizeItemCount();
    // The countdown starts once per heap: with a threshold of 10, the prize that leaves 9 starts
    // it, and the one that leaves 8 finds it active.
    if (!Prizes().IsActive && Prizes().RemainingPrizeCount < Prizes().DropThreshold) {
        Prizes().DropTimerLeft = Prizes().DropTimerDuration;
        StartDropTimer();
    }
    Pay(*prize);

    // Only now does the last prize count: it belongs in the save, and a chest that it fills comes before the offer.
    if (_view->PrizeFactory->IsAnimationPrizeCollectFinished()) {
        Managers().MiniGame->SendHCRewards();
        _view->Save();
        if (!_isAway)
            _view->OfferRefill();
    } else if (prize->Data().Type == PrizeType::HC) {
        // Its gems are stored at once, and so must be a heap that no longer holds it.
        _view->Save();
    }
    Refresh();
}

void ClawMachineMiniGameController::Pay(const PrizeItem& prize) {
    switch (prize.Data().Type) {
    case PrizeType::SC: Managers().MiniGame->GiveSCReward(CreateMiniGameRewardData(prize.Data())); break;
    case PrizeType::HC:
        Managers().MiniGame->GiveHCReward(static_cast<MiniGameRewardSize>(prize.Data().Size), prize.Data().Amount);
        break;
    case PrizeType::MiniChest:
        // A prize that arrives while the chest is full adds nothing: 10 of 10 stays 10.
        MiniChest().CurrentProgress = std::clamp(MiniChest().CurrentProgress + 1, 0, MiniChest().MaxProgress);
        _view->MiniChestUI->Refresh();
        break;
    case PrizeType::Boost: {
        // The first of a batch opens it under a new call.
        auto& waiting = Prizes().WaitingPrizeItemDataList;
        if (!waiting || waiting->empty()) {
            Prizes().WaitingBatchId = BackendClient::NewCallId();
            waiting.emplace();
        }
        waiting->push_back(prize.SharedData());
        break;
    }
    }
}

// The chest.

void ClawMachineMiniGameController::MiniChestProgressCompleted() {
    // Settle may have opened this chest already; the progress is then 0, and a later event ends
    // here.
    if (MiniChest().CurrentProgress < MiniChest().MaxProgress)
        return;
    // A chest that is still being shown is paid before its rewards are replaced.
    PayMiniChest();
    MiniChest().CurrentProgress = 0;
    Refresh();
    _unpaidChestRewards = Managers().MiniGame->CreateRandomMiniChestRewardData();
    ShowChestOpenUI();
}

void ClawMachineMiniGameController::ShowChestOpenUI() {
    _view->ShowChestOpenUI({.RewardDataList = _unpaidChestRewards});
    ++_miniChestOpenCount;
    Analytics().Firebase->MiniGameChestOpenStart({.GemsEarn = Worth(_unpaidChestRewards, RewardSubType::HC),
                                                  .SectorCashEarn = Worth(_unpaidChestRewards, RewardSubType::SC)});
}

void ClawMachineMiniGameController::PayMiniChest() {
    Managers().MiniGame->GiveMiniChestRewards(std::exchange(_unpaidChestRewards, {}));
}

void ClawMachineMiniGameController::HideChestOpenUI() {
    _view->Save();
    _view->MiniChestUI->Refresh();
    _view->HideChestOpenUI();
    Analytics().Firebase->MiniGameChestOpenComplete();
}

} // namespace vantrel
