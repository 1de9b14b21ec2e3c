/*
 * Lets the player tap a worker for extra products, heats the worker up when tapped too much, and
 * shows and clears its malfunctions. MechState holds what the worker is busy with (a click
 * invitation, overheating or a malfunction), while WorkerHeatUpState tracks the heat's own course
 * from charging through discharging, or heated up, back to inactive. Two timers end the invitation
 * and move the heat along, and a malfunction starts and ends on requests from ClickUIManager. The
 * bounce and the shake both scale the same content node, so one has to be stopped before the other
 * plays.
 */
#include "backend/ServiceContainer.h"
#include "data/RepositoryManager.h"
#include "data/line/FactoryDbo.h"
#include "data/line/SectorRepository.h"
#include "economy/taps/ClickUIConfig.h"
#include "economy/taps/ClickUIManager.h"
#include "framework/timer/TimerContainer.h"
#include "framework/widgets/ZButton.h"
#include "services/analytics/AnalyticService.h"
#include "services/haptics/HapticService.h"
#include "shell/ManagerContainer.h"
#include "ui/indicators/WorkerClickIndicator.h"
#include "ui/indicators/WorkerHeatUpIndicator.h"
#include "ui/indicators/WorkerMalfunctionIndicator.h"
#include "world/CoreTutorial.h"
#include "world/worker/WorkerController.h"

namespace vantrel {
namespace {

using namespace ClickUIConfig;

void StartOnce(ZTimer& timer, int seconds) {
    timer.StartTimer(static_cast<float>(seconds), seconds, false);
}

/// One of the malfunction's analytics events, with the worker's place filled in.
template <class TEvent>
TEvent About(const WorkerDbo& worker, TEvent event = {}) {
    // The event is taken by value, so fields the caller has already filled in, such as a click
    // count, are kept.
    event.SectorID = Repositories().Sector->CurrentSector()->Id;
    event.FactoryID = std::to_string(worker.FactoryDbo->GetFactoryNo());
    event.WorkerID = std::to_string(worker.GetWorkerNo());
    return event;
}

} // namespace

void WorkerController::BeginTaps() {
    // The worker's id in the names tells one worker's timers from another's.
    _workerClickTimer = TimerContainer::Instance().CreateTimer("WorkerController_WorkerClick_" + Dbo().Id);
    _workerHeatUpTimer = TimerContainer::Instance().CreateTimer("WorkerController_WorkerHeatUp_" + Dbo().Id);
    InitAnimations();
    InitWorkerClick();
}

void WorkerController::EndTaps() {
    if (_view->WorkerMalfunctionIndicator().Visible()) {
        StopShakeAnimation();
        _view->EndWorkerMalfunctionIndicator();
    }
    // The data outlives this controller, and nothing would be left to end these states.
    Dbo().MechState = WorkerMechState::None;
    Dbo().WorkerHeatUpState = WorkerHeatUpState::NotActive;
}

// Ends a state only while it is the active one. A click invitation that is being hidden therefore
// cannot wipe out a malfunction that has since taken its place.
void WorkerController::ClearMechState(WorkerMechState state) {
    if (Dbo().IsWorkerMechActive(state))
        Dbo().MechState = WorkerMechState::None;
}

// Bouncing and shaking.

void WorkerController::InitAnimations() {
    vantrel::Node& content = _view->Content();
    // The steps add up to 0.52 seconds, alternately squashing and stretching the content, and
    // finish at scale 1. The sequence is built once and replayed with Restart.
    _bounceAnimationSequence = Sequence(this)
                                   .Append(Tweens::Scale(content, {1.07f, 0.9f}, 0.15f).Ease(Ease::OutQuint))
                                   .Append(Tweens::Scale(content, {0.95f, 1.05f}, 0.15f).Ease(Ease::OutCubic))
                                   .Append(Tweens::Scale(content, {1.03f, 0.96f}, 0.1f).Ease(Ease::OutCubic))
                                   .Append(Tweens::Scale(content, 1, 0.12f).Ease(Ease::OutCubic))
                                   .OnComplete(this, &WorkerController::OnBounceComplete);
    // One round takes 0.06 seconds and repeats until StopShakeAnimation rewinds it.
    _shakeAnimationSequence = Sequence(this)
                                  .Append(Tweens::Scale(content, {1.02f, 0.97f}, 0.03f).Ease(Ease::Linear))
                                  .Append(Tweens::Scale(content, 1, 0.03f).Ease(Ease::Linear))
                                  .Loops();
    // Both sequences wait at their start until something restarts them.
    _bounceAnimationSequence.Rewind();
    _shakeAnimationSequence.Rewind();
}

void WorkerController::EndAnimations() {
    _bounceAnimationSequence.Kill();
    _shakeAnimationSequence.Kill();
}

void WorkerController::PlayBounceAnimation() {
    _bounceAnimationSequence.Restart();
}

void WorkerController::OnBounceComplete() {
    // A tap on the fix button replaces the shake with a bounce. If the malfunction is still there
    // when the bounce ends, the shake resumes.
    if (Dbo().IsWorkerMechActive(WorkerMechState::WorkerMalfunction))
        PlayShakeAnimation();
}

// Reads MechState to decide whether to shake, so callers have to set the new state first. An
// invitation to tap does not shake.
void WorkerController::PlayShakeAnimation() {
    const WorkerMechState state = Dbo().MechState;
    if (state == WorkerMechState::WorkerMalfunction || state == WorkerMechState::WorkerHeatUp)
        _shakeAnimationSequence.Restart();
}

void WorkerController::StopShakeAnimation() {
    // Rewinding brings the content back to its starting scale, where a mere pause could leave it
    // squashed.
    _shakeAnimationSequence.Rewind();
}

// Products by tapping.

void WorkerController::InitWorkerClick() {
    // Runs when the worker begins and again after a purchase has unlocked the view.
    _view->InitWorkerClickIndicator(
        {.OnWorkerClickIndicatorBtnProductClicked = Callback(this, &WorkerController::WorkerClickSpawnProduct)});
}

void WorkerController::ShowWorkerClickIndicatorAnimation(bool fromLoop) {
    _workerClickTimer->StopTimer(true);
    // The invitation gives way to heat and malfunctions, which also use MechState.
    if (!Dbo().IsWorkerMechActive(WorkerMechState::None))
        return;
    _view->ShowWorkerClickIndicatorAnimation();
    Dbo().MechState = WorkerMechState::WorkerClick;
    // A call from the loop uses its own duration whether or not the line is bottlenecked;
    // otherwise the bottleneck decides between the other two.
    const int seconds = IsBottleNecked() ? WORKER_CLICK_ON_BOTTLENECK_DURATION : WORKER_CLICK_DEFAULT_DURATION;
    StartOnce(*_workerClickTimer, fromLoop ? WORKER_CLICK_FROM_LOOP_DURATION : seconds);
}

// Handles the end of the click timer, and is also called directly when the worker overheats or
// breaks down.
void WorkerController::HideWorkerClickIndicatorAnimation() {
    _workerClickTimer->StopTimer(false);
    _view->HideWorkerClickIndicatorAnimation();
    ClearMechState(WorkerMechState::WorkerClick);
}

void WorkerController::OfferTutorialClick() {
    const WorkerDbo& worker = Dbo();
    // Only a sleeping, unlocked worker is offered, and only during the core tutorial. SetState
    // calls this after each change of state, so falling asleep is what brings the offer up.
    if (_model->AnimState() != WorkerAnimState::Sleep || !CoreTutorial::IsActive() || worker.Locked)
        return;
    ClickUIManager& taps = *Managers().ClickUI;
    if (taps.AllowShowWorkerClickIndicatorForTutorial(worker.Id, worker.SlotIndex))
        taps.ShowWorkerClickIndicatorForTutorial(worker.Id,
                                                 Callback(this, &WorkerController::WorkerClickSpawnProductForTutorial));
}

void WorkerController::WorkerClickSpawnProduct() {
    // An overheated worker gives nothing. The heat rises only when a product was really made, so
    // taps refused for coming too fast do not count.
    if (!Dbo().IsWorkerMechActive(WorkerMechState::WorkerHeatUp) && TrySpawnProductByClick())
        IncreaseWorkerHeatUp();
}

void WorkerController::WorkerClickSpawnProductForTutorial() {
    TrySpawnProductByClick();
}

bool WorkerController::TrySpawnProductByClick() {
    // The gap follows the rate at the highest level, not at the present one. A worker that would
    // make 4 products per second at MaxLevel has a gap of 0.25 seconds from the start.
    const float gap = 1 / _model->GetProductProduceCountPerSecond(Dbo().MaxLevel);
    if (!Managers().ClickUI->AllowSpawnProduct(_model->LastClickProductSpawnTime, gap))
        return false;
    Services().Haptic->PlaySelectionHaptic();
    PlayBounceAnimation();
    // The time is noted only for taps that succeed, so refused taps do not push the next product
    // back.
    _model->LastClickProductSpawnTime = DateTime::UtcNow();
    // The product is made directly and leaves the production fraction as it was.
    CreateProduct();
    return true;
}

// Heat.

void WorkerController::IncreaseWorkerHeatUp() {
    // Each counted tap starts the charging time afresh. The count does not fall step by step while
    // discharging: a tap at a count of 3 in that phase makes it 4 and returns the worker to
    // Charging.
    _workerHeatUpTimer->StopTimer(false);
    const int count = ++_model->WorkerConsecutiveClickCount;
    const WorkerHeatUpIndicatorData heat{.HeatCount = count * WORKER_HEAT_UP_HEAT_COUNT_BY_CLICK};
    // The equality shows the indicator once in a run of taps; later taps only refresh it.
    if (count == WORKER_HEAT_UP_START_CONSECUTIVE_CLICK_COUNT)
        _view->ShowWorkerHeatUpIndicator(heat);
    if (count >= WORKER_HEAT_UP_MAX_HEAT_CONSECUTIVE_CLICK_COUNT)
        Overheat();
    else
        StartHeatUpState(WorkerHeatUpState::Charging, WORKER_HEAT_UP_DISCHARCE_COOLDOWN);
    _view->RefreshWorkerHeatUpIndicator(heat);
}

// The tap that got here has just started a bounce, which is rewound to leave the scale to the
// shake. MechState is set before PlayShakeAnimation, which would otherwise find nothing to shake
// for. The button stays disabled until ResetWorkerHeatUp.
void WorkerController::Overheat() {
    _view->WorkerClickIndicator().BtnProductSpawn().SetInteractible(false);
    _bounceAnimationSequence.Rewind();
    HideWorkerClickIndicatorAnimation();
    StartHeatUpState(WorkerHeatUpState::HeatedUp, WORKER_HEAT_UP_DISCHARCE_DURATION_AFTER_FULL_HEAT);
    Dbo().MechState = WorkerMechState::WorkerHeatUp;
    PlayShakeAnimation();
}

void WorkerController::StartHeatUpState(WorkerHeatUpState state, int seconds) {
    Dbo().WorkerHeatUpState = state;
    StartOnce(*_workerHeatUpTimer, seconds);
}

// Charging that runs out leads to one discharging period, and the end of that resets the heat. A
// worker that has fully heated up skips the discharging step and is reset at once.
void WorkerController::OnHeatUpTimerStop() {
    if (Dbo().WorkerHeatUpState == WorkerHeatUpState::Charging)
        StartHeatUpState(WorkerHeatUpState::Discharging, WORKER_HEAT_UP_TOTAL_DISCHARCE_DURATION);
    else
        ResetWorkerHeatUp();
}

void WorkerController::ResetWorkerHeatUp() {
    // The timer can still be running when a malfunction cuts the heat short.
    _workerHeatUpTimer->StopTimer(false);
    // A malfunction has a shake of its own, which has to go on when only the heat ends.
    if (!Dbo().IsWorkerMechActive(WorkerMechState::WorkerMalfunction))
        StopShakeAnimation();
    _model->WorkerConsecutiveClickCount = 0;
    _view->HideWorkerHeatUpIndicator();
    Dbo().WorkerHeatUpState = WorkerHeatUpState::NotActive;
    ClearMechState(WorkerMechState::WorkerHeatUp);
    _view->WorkerClickIndicator().BtnProductSpawn().SetInteractible(true);
}

// Malfunctions.

void WorkerController::OnShowMalfunctionRequested(const ShowWorkerMalfunctionIndicatorRequestedEventArgs& e) {
    // The request reaches every subscribed worker, so each one picks out its own by id.
    if (e.WorkerId != Dbo().Id)
        return;
    HideWorkerClickIndicatorAnimation();
    // The heat is reset before the malfunction is set. In the other order ResetWorkerHeatUp would
    // see a malfunction and leave the heat's shake running.
    if (Dbo().WorkerHeatUpState != WorkerHeatUpState::NotActive)
        ResetWorkerHeatUp();

    Dbo().MechState = WorkerMechState::WorkerMalfunction;
    // The callback is copied into the lambda because the event's arguments may be gone by the time
    // the player taps.
    const auto onFix = [this, countTap = e.OnWorkerMalfunctionIndicatorBtnFixClicked] { OnFixClick(countTap); };
    _view->ShowWorkerMalfunctionIndicator({.OnWorkerMalfunctionIndicatorBtnFixClicked = Callback(this, onFix),
                                           .ForTutorial = e.ForTutorial,
                                           .AllowShowHandAnim = e.AllowShowHandAnim});
    e.OnSetWorkerMalfunctionPosition(_view->Node());
    PlayShakeAnimation();
    Analytics().Firebase->MalfunctionAppear(About<AnalyticEventDataMalfunctionAppear>(Dbo()));
}

void WorkerController::OnFixClick(const Action& countTap) {
    // The tap is counted first. If this leads to a hide request, MechState is already None when
    // the bounce ends and the shake does not come back.
    countTap();
    StopShakeAnimation();
    PlayBounceAnimation();
    _view->PlayScrewWheelSpreadAnimation();
    Services().Haptic->PlaySelectionHaptic();
    Analytics().Firebase->MalfunctionClick(About<AnalyticEventDataMalfunctionClick>(Dbo()));
}

void WorkerController::OnHideMalfunctionRequested(const HideWorkerMalfunctionIndicatorRequestedEventArgs& e) {
    // The request is not matched by worker id; having the indicator on show is what marks the
    // worker it is meant for.
    if (!_view->WorkerMalfunctionIndicator().Visible())
        return;
    AnalyticEventDataMalfunctionComplete result;
    result.ClickCount = e.TapCount;
    result.SectorCashEarn = e.Reward;
    Analytics().Firebase->MalfunctionComplete(About(Dbo(), result));
    Dbo().MechState = WorkerMechState::None;
    StopShakeAnimation();
    _view->HideWorkerMalfunctionIndicator();
}

} // namespace vantrel
