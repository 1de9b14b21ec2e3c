/*
 * Runs three kinds of tap event, each on its own timer: a repeating invitation to tap a worker, a
 * world click event and a worker malfunction. The last two move through states held in objects
 * from the click repository; when their timer runs out, an active event ends or the next one is
 * tried. Nothing is drawn here: request events ask listeners to show or hide things, and the
 * malfunction's request carries callbacks that bring taps and a position back. Tutorial progress,
 * the open menu and the game's state decide what may begin.
 */
#include "economy/taps/ClickUIManager.h"

#include "backend/ServiceContainer.h"
#include "data/Config.h"
#include "data/RepositoryManager.h"
#include "data/line/FactoryDbo.h"
#include "data/line/PlanetDbo.h"
#include "data/line/SectorRepository.h"
#include "data/line/WorkerRepository.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/idle/IdleCashManager.h"
#include "economy/states/StateManager.h"
#include "economy/taps/ClickUIConfig.h"
#include "framework/timer/TimerContainer.h"
#include "services/abtesting/ABTestingService.h"
#include "services/analytics/AnalyticService.h"
#include "shell/ManagerContainer.h"
#include "shell/states/MainGameState.h"
#include "shell/states/StateContainer.h"
#include "tutorial/TutorialHelper.h"
#include "tutorial/TutorialManager.h"
#include "ui/PopupManager.h"

namespace vantrel {
namespace {

using namespace ClickUIConfig;

/// The steps of the first tutorial part during which the player is shown how to tap a worker.
constexpr int FIRST_WORKER_CLICK_STEP = 8;
constexpr int LAST_WORKER_CLICK_STEP = 9;

// Gives the same length for both numbers, as the worker click's repeating timer does, but passes
// false at the end where that one passes true.
void StartOnce(ZTimer& timer, double seconds) {
    timer.StartTimer(static_cast<float>(seconds), seconds, false);
}

/// For a timer that was started by StartOnce, from the seconds that its stop event carries.
bool HasRunOut(const ZTimer& timer, float elapsed) {
    // The target is narrowed to float to match what StartOnce passed. As a float, 33.3 becomes
    // about 33.2999992, which would compare as less than the double 33.3, and a finished timer
    // would look unfinished.
    return elapsed >= static_cast<float>(timer.TargetTime());
}

bool IsWorkerClickEnabled() {
    const auto test = Services().ABTesting->GetABTestingDbo<ABWorkerClickv2Dbo>(ABTestingId::WorkerClickv2);
    // A player without this test counts as one for whom it is disabled.
    return test && test->Enabled;
}

bool IsInMainGame() {
    return StateManager::CurrentGameState() == GameState::MainGame;
}

bool IsAtHome() {
    return States().MainGameState->GetCurrentGameMenuId() == GameMenuId::Home;
}

bool IsPlayingFreelyAtHome() {
    return TutorialHelper::IsPartComplete(TutorialPartId::Core) && !TutorialHelper::IsTutorialActive() && IsAtHome();
}

/// Looks in the current sector.
WorkerDbo& Worker(std::string_view id) {
    // The id must belong to a worker of that sector, since the result is dereferenced at once.
    return *Repositories().Worker->GetWorkerDbo(id);
}

// Uses the rate at the moment of the call, so rewards grow with the player: at 50 a second, 120
// seconds are worth 6000.
double EarningsOf(float seconds) {
    return Managers().IdleCash->GetEarningRate(true) * seconds;
}

} // namespace

void ClickUIManager::OnBegin() {
    TimerContainer& timers = TimerContainer::Instance();
    _workerClickTimer = timers.CreateTimer("ClickUIManager_WorkerClick");
    _worldClickTimer = timers.CreateTimer("ClickUIManager_WorldClick");
    _workerMalfunctionTimer = timers.CreateTimer("ClickUIManager_WorkerMalfunction");
    _worldClickDbo = Repositories().Click->GetClickDbo<WorldClickDbo>(ClickId::WorldClick);
    _workerMalfunctionDbo = Repositories().Click->GetClickDbo<WorkerMalfunctionDbo>(ClickId::WorkerMalfunction);
    // The Init methods need the timers and the two objects from above. They run before the
    // listeners are added, so a stop that they cause is not handled as the end of an event.
    InitWorkerClick();
    InitWorldClick();
    InitWorkerMalfunction();

    _workerClickTimer->OnRestart.Add(this, &ClickUIManager::WorkerClickTimerOnRestart);
    _worldClickTimer->OnStop.Add(this, &ClickUIManager::WorldClickTimerOnStop);
    _workerMalfunctionTimer->OnStop.Add(this, &ClickUIManager::WorkerMalfunctionTimerOnStop);
    Managers().Tutorial->OnTutorialPartCompleteEvent.Add(this, &ClickUIManager::OnTutorialPartComplete);
}

// Only the world click is brought up to the clock; the other two timers are not touched here.
void ClickUIManager::OnReBegin() {
    OnReBeginWorldClick();
}

void ClickUIManager::OnEnd() {
    // Active events end as failures, without a reward, so that neither is left in its Active state
    // after the manager ends. This comes first because both calls still use the timers and raise
    // events.
    OnEndWorldClick();
    OnEndWorkerMalfunction();

    _workerClickTimer->OnRestart.RemoveAll(this);
    _worldClickTimer->OnStop.RemoveAll(this);
    _workerMalfunctionTimer->OnStop.RemoveAll(this);
    Managers().Tutorial->OnTutorialPartCompleteEvent.RemoveAll(this);
    // A world click event may still be waiting for the spaceship; without this it could start
    // after the end.
    States().MainGameState->OnResetSpaceShipTimerEvent.RemoveAll(this);
}

// The Init methods start no countdown while their tutorial part is incomplete, so its completion
// starts the first one: 6 seconds after Core, 10 after Product.
void ClickUIManager::OnTutorialPartComplete(const TutorialPartCompleteEventArgs& args) {
    if (args.PartId == TutorialPartId::Core)
        StartOnce(*_worldClickTimer, WORLD_CLICK_EVENT_INITIAL_SHOW_TIME);
    else if (args.PartId == TutorialPartId::Product)
        StartOnce(*_workerMalfunctionTimer, WORKER_MALFUNCTION_INITIAL_SHOW_TIME);
}

// The worker click.

bool ClickUIManager::AllowShowWorkerClickIndicator() const {
    return IsWorkerClickEnabled() && IsPlayingFreelyAtHome();
}

// A worker that already shows some other indicator, and so has a MechState, is left alone, as is a
// locked one.
bool ClickUIManager::AllowShowWorkerClickIndicatorAnimation(std::string_view workerId) const {
    return AllowShowWorkerClickIndicator() && !Worker(workerId).Locked &&
           Worker(workerId).MechState == WorkerMechState::None;
}

// Holds back while any unlocked worker is still inviting, so invitations do not pile up, and
// during a world click event.
bool ClickUIManager::AllowShowWorkerClickIndicatorAnimationLoop() const {
    const auto isInviting = [](const WorkerDbo& worker) { return worker.MechState == WorkerMechState::WorkerClick; };
    return AllowShowWorkerClickIndicator() && !_isWorldClickEventActive &&
           !FirstWhere(Repositories().Sector->GetUnlockedWorkerDboListOnCurrentSector(), isInviting);
}

// Open from the moment the first step no longer waits until the last one is complete, and only for
// the worker with index 0. It does not use the free play check, which refuses while a tutorial is
// active.
bool ClickUIManager::AllowShowWorkerClickIndicatorForTutorial(std::string_view workerId, int workerIndex) const {
    return IsWorkerClickEnabled() && !TutorialHelper::IsStepWait(TutorialPartId::Core, FIRST_WORKER_CLICK_STEP) &&
           !TutorialHelper::IsStepComplete(TutorialPartId::Core, LAST_WORKER_CLICK_STEP) && IsAtHome() &&
           !Managers().Popup->IsPopupOpen() && workerIndex == 0 && !Worker(workerId).Locked;
}

void ClickUIManager::ShowWorkerClickIndicatorForTutorial(const std::string& workerId, const Action& onClicked) {
    OnShowWorkerClickIndicatorForTutorialRequestedEvent({workerId, onClicked});
}

bool ClickUIManager::AllowSpawnProduct(DateTime lastSpawnTime, float minimumSeconds) const {
    // The limit itself is allowed: with a minimum of 2 seconds, 1.9 is refused and 2.0 accepted.
    // Should the device clock go back, the difference turns negative and spawning waits until it
    // catches up.
    return IsWorkerClickEnabled() && (DateTime::UtcNow() - lastSpawnTime).TotalSeconds() >= minimumSeconds;
}

void ClickUIManager::InitWorkerClick() {
    const Shared<SectorDbo> sector = Repositories().Sector->GetSectorDbo(WORKER_CLICK_REQUEST_LOOP_LIMITER_SECTOR_ID);
    // Index 3 is the fourth factory. The check is made on begin, not at each restart of the timer.
    if (!sector->PlanetDbo->FactoryDboList.at(WORKER_CLICK_REQUEST_LOOP_LIMITER_FACTORY_INDEX)->IsUnlocked())
        _workerClickTimer->StartTimer(WORKER_CLICK_REQUEST_LOOP_COOLDOWN, WORKER_CLICK_REQUEST_LOOP_COOLDOWN, true);
}

// A round that is not allowed is dropped, and the next chance comes with the next restart, 60
// seconds later.
void ClickUIManager::WorkerClickTimerOnRestart() {
    if (AllowShowWorkerClickIndicatorAnimationLoop())
        OnShowWorkerClickIndicatorRequestedEvent();
}

// The world click.

bool ClickUIManager::AllowStartWorldClickEvent() const {
    return _worldClickDbo->State == WorldClickState::Ready && IsInMainGame() && IsPlayingFreelyAtHome();
}

void ClickUIManager::StartWorldClickEvent() {
    _isWorldClickEventActive = true;
    // Raised before the state changes. The bubble appears only while no event has finished yet, as
    // FinishWorldClickEvent and InitWorldClick both set the flag.
    OnStartWorldClickEventRequestedEvent({.AllowShowBubble = !_worldClickDbo->DidInitialEventHappen});
    _worldClickDbo->InitialStart = false;
    _worldClickDbo->ActiveEventFinishTime = DateTime::UtcNow().AddSeconds(WORLD_CLICK_EVENT_DURATION);
    // An event begun at 12:00:00 is due to finish at 12:00:20, and the next is due at 12:03:20.
    // Both times are set before the state change saves them, so if the game closes midway, the
    // next begin still finds a cooldown to honor.
    _worldClickDbo->NextEventTime = _worldClickDbo->ActiveEventFinishTime.AddSeconds(WORLD_CLICK_EVENT_COOLDOWN);
    ChangeWorldClickEventState(WorldClickState::Active);
    StartOnce(*_worldClickTimer, WORLD_CLICK_EVENT_DURATION);
}

// Serves success, timeout and the manager's end alike; only success pays. The state leaves Active
// before the reward and the finish event, so listeners see the event as over.
void ClickUIManager::FinishWorldClickEvent(bool isSuccessful) {
    _isWorldClickEventActive = false;
    _worldClickTimer->StopTimer(false);
    // Replaces the time planned at the start, so an early finish brings the next event forward:
    // begun at 12:00:00 and won at 12:00:12, it is due at 12:03:12 and not 12:03:20.
    _worldClickDbo->NextEventTime = DateTime::UtcNow().AddSeconds(WORLD_CLICK_EVENT_COOLDOWN);
    ChangeWorldClickEventState(WorldClickState::OnCooldown);
    if (isSuccessful)
        GiveWorldClickEventReward();
    StartOnce(*_worldClickTimer, WORLD_CLICK_EVENT_COOLDOWN);
    OnFinishWorldClickEventRequestedEvent({.IsSuccessfull = isSuccessful});
    _worldClickDbo->DidInitialEventHappen = true;
}

void ClickUIManager::GiveWorldClickEventReward() {
    const double amount = EarningsOf(WORLD_CLICK_SECTOR_CASH_REWARD);
    Managers().Currency->IncreaseSoftCurrency(amount);
    OnWorldClickIndicatorWorldClickGiveRewardEvent({.SectorCashCount = amount});
    Analytics().Firebase->WorldClickWatchAdComplete({.SectorCashEarn = amount});
}

// The second chance for an event that became Ready while the player was elsewhere: its timer has
// already stopped and will not try again.
void ClickUIManager::OnGameMenuShow() {
    StartWorldClickEventIfAllowed();
}

void ClickUIManager::InitWorldClick() {
    if (!TutorialHelper::IsPartComplete(TutorialPartId::Core))
        return;
    _worldClickDbo->DidInitialEventHappen = true;
    // A countdown that is already running is kept, along with its state.
    if (_worldClickTimer->IsWorking())
        return;

    // Negative when the event is overdue. An event due 50 seconds from now waits out those 50; one
    // that was due 600 seconds ago waits 30 more; at 2700 seconds or more overdue, only the
    // InitialStart mark is set and saved.
    const double secondsToEvent = (_worldClickDbo->NextEventTime - DateTime::UtcNow()).TotalSeconds();
    if (secondsToEvent <= -WORLD_CLICK_EVENT_THRESHOLD) {
        _worldClickDbo->InitialStart = true;
        Repositories().Click->Save();
    } else if (secondsToEvent <= 0) {
        ChangeWorldClickEventState(WorldClickState::Waiting);
        StartOnce(*_worldClickTimer, WORLD_CLICK_EVENT_SHOW_TIME);
    } else {
        ChangeWorldClickEventState(WorldClickState::OnCooldown);
        StartOnce(*_worldClickTimer, secondsToEvent);
    }
}

void ClickUIManager::OnReBeginWorldClick() {
    if (!_worldClickTimer->IsWorking())
        return;
    // The time in the background counts.
    const double secondsLeft = (_worldClickTimer->EndTime() - DateTime::UtcNow()).TotalSeconds();
    _worldClickTimer->StopTimer(secondsLeft <= 0);
    if (secondsLeft > 0)
        StartOnce(*_worldClickTimer, secondsLeft);
}

void ClickUIManager::OnEndWorldClick() {
    if (_worldClickDbo->State == WorldClickState::Active)
        FinishWorldClickEvent(false);
}

void ClickUIManager::WorldClickTimerOnStop(float elapsed) {
    // Either sign is enough to go on: the timer counted to its target, or the clock passed its end
    // time. The second matters after time in the background, when the timer's own count can fall
    // short. A timer stopped early meets neither and is ignored.
    if (!HasRunOut(*_worldClickTimer, elapsed) && DateTime::UtcNow() < _worldClickTimer->EndTime())
        return;
    if (_worldClickDbo->State == WorldClickState::Active)
        FinishWorldClickEvent(false);
    else
        ChangeWorldClickEventState(WorldClickState::Ready);
    // After a timeout the state is OnCooldown, so this does nothing. After a wait the state is
    // Ready, and the event starts now or stays Ready until a menu is shown.
    StartWorldClickEventIfAllowed();
}

void ClickUIManager::StartWorldClickEventIfAllowed() {
    if (!AllowStartWorldClickEvent())
        return;
    Event<>& spaceshipLeft = States().MainGameState->OnResetSpaceShipTimerEvent;
    // Clears a subscription from an earlier call, since this can run many times while the event is
    // Ready; otherwise one reset of the spaceship would start the event more than once.
    spaceshipLeft.RemoveAll(this);
    if (AnimConfig::IS_UFOROCKET_ACTIVE())
        spaceshipLeft.Add(this, &ClickUIManager::OnResetSpaceShipTimer);
    else
        StartWorldClickEvent();
}

void ClickUIManager::OnResetSpaceShipTimer() {
    // Unsubscribes first, so later resets do not start further events.
    States().MainGameState->OnResetSpaceShipTimerEvent.RemoveAll(this);
    StartWorldClickEvent();
}

// Callers set the finish and next event times beforehand, so that this save takes them along.
void ClickUIManager::ChangeWorldClickEventState(WorldClickState state) {
    _worldClickDbo->State = state;
    Repositories().Click->Save();
}

// The malfunction.

bool ClickUIManager::AllowShowWorkerMalfunctionIndicator() const {
    return TutorialHelper::IsPartComplete(TutorialPartId::Product) &&
           !TutorialHelper::IsPartInProgress(TutorialPartId::Store) && IsInMainGame() &&
           _workerMalfunctionDbo->State == WorkerMalfunctionState::OnCooldown;
}

void ClickUIManager::ShowWorkerMalfunctionIndicator() {
    const SharedList<WorkerDbo> workers = Repositories().Sector->GetUnlockedWorkerDboListOnCurrentSector();
    if (workers.empty()) {
        // Sets the state it already has in order to draw a new random cooldown; without this the
        // timer would stay stopped and no malfunction would follow.
        ChangeWorkerMalfunctionState(WorkerMalfunctionState::OnCooldown);
        return;
    }
    // The upper bound is excluded, so 4 workers give 0 to 3. The list must not be empty here,
    // which the return above ensures.
    const int pick = App().Random().Range(0, static_cast<int>(workers.size()));
    RequestWorkerMalfunctionIndicator(workers[static_cast<std::size_t>(pick)]->Id, false);
    ChangeWorkerMalfunctionState(WorkerMalfunctionState::Active);
}

// Always picks the same worker, who must be in the current sector, and sets that worker's
// MechState here, which the random pick does not do.
void ClickUIManager::ShowWorkerMalfunctionIndicatorForTutorial() {
    RequestWorkerMalfunctionIndicator(WORKER_MALFUNCTION_INITIAL_WORKER_ID, true);
    Worker(WORKER_MALFUNCTION_INITIAL_WORKER_ID).MechState = WorkerMechState::WorkerMalfunction;
    ChangeWorkerMalfunctionState(WorkerMalfunctionState::Active);
}

void ClickUIManager::HideWorkerMalfunctionIndicator(bool giveReward) {
    WorkerMalfunctionDbo& malfunction = *_workerMalfunctionDbo;
    _workerMalfunctionTimer->StopTimer(false);
    // Takes the count and resets it in one step, so the next malfunction starts from 0 while the
    // event below still reports the taps.
    const int tapCount = std::exchange(malfunction.TapCount, 0);
    const double reward = CalculateRewardMalfunction();
    ChangeWorkerMalfunctionState(WorkerMalfunctionState::OnCooldown);
    // Reports the reward even when giveReward is false and nothing is paid.
    OnHideWorkerMalfunctionIndicatorRequestedEvent({.TapCount = tapCount, .Reward = reward});
    if (giveReward)
        Managers().Currency->IncreaseSoftCurrency(reward, true, malfunction.ActiveWorkerMalfunctionPosition);
    // Cleared only after the payment above has used it.
    malfunction.ActiveWorkerMalfunctionPosition = {};

    // The first malfunction sets only the flag. Later ones are counted up to 5, where the count
    // stays.
    if (!malfunction.DidInitialMalfunctionHappen)
        malfunction.DidInitialMalfunctionHappen = true;
    else if (malfunction.MalfunctionCount < WORKER_MALFUNCTION_HAND_ANIM_MAX_SHOW_COUNT)
        ++malfunction.MalfunctionCount;
}

double ClickUIManager::CalculateRewardMalfunction() const {
    return EarningsOf(WORKER_MALFUNCTION_SECTOR_CASH_REWARD);
}

void ClickUIManager::WorkerMalfunctionIncreaseTapCount() {
    // The state is tested first, so taps outside an active malfunction are not counted. The tenth
    // tap ends it with the reward, and hiding sets the count back to 0.
    if (_workerMalfunctionDbo->State == WorkerMalfunctionState::Active &&
        ++_workerMalfunctionDbo->TapCount == WORKER_MALFUNCTION_FIX_TAP_COUNT)
        HideWorkerMalfunctionIndicator(true);
}

void ClickUIManager::SetActiveMaltfunctionPosition(Ref<Node> position) {
    _workerMalfunctionDbo->ActiveWorkerMalfunctionPosition = std::move(position);
}

void ClickUIManager::InitWorkerMalfunction() {
    if (!TutorialHelper::IsPartComplete(TutorialPartId::Product))
        return;
    _workerMalfunctionDbo->DidInitialMalfunctionHappen = true;
    // A running countdown is kept; otherwise a new random cooldown begins, whatever state was
    // there before.
    if (IsInMainGame() && !_workerMalfunctionTimer->IsWorking())
        ChangeWorkerMalfunctionState(WorkerMalfunctionState::OnCooldown);
}

void ClickUIManager::OnEndWorkerMalfunction() {
    if (_workerMalfunctionDbo->State == WorkerMalfunctionState::Active)
        HideWorkerMalfunctionIndicator(false);
}

void ClickUIManager::WorkerMalfunctionTimerOnStop(float elapsed) {
    // Stops before the target are ignored, so the stop inside a state change cannot end or begin a
    // malfunction. The clock is not consulted, unlike for the world click.
    if (!HasRunOut(*_workerMalfunctionTimer, elapsed))
        return;
    if (_workerMalfunctionDbo->State == WorkerMalfunctionState::Active)
        HideWorkerMalfunctionIndicator(false);
    else if (AllowShowWorkerMalfunctionIndicator() && _workerMalfunctionDbo->DidInitialMalfunctionHappen)
        ShowWorkerMalfunctionIndicator();
    else if (AllowShowWorkerMalfunctionIndicator())
        ShowWorkerMalfunctionIndicatorForTutorial();
}

void ClickUIManager::RequestWorkerMalfunctionIndicator(const std::string& workerId, bool forTutorial) {
    // Counts 0 to 4 still get the hand. With the tutorial's malfunction, which gets it regardless
    // and is not counted, the first six show it and the seventh does not.
    const bool needsHint = _workerMalfunctionDbo->MalfunctionCount < WORKER_MALFUNCTION_HAND_ANIM_MAX_SHOW_COUNT;
    OnShowWorkerMalfunctionIndicatorRequestedEvent({
        .WorkerId = workerId,
        .OnWorkerMalfunctionIndicatorBtnFixClicked = Callback(this, &ClickUIManager::WorkerMalfunctionIncreaseTapCount),
        .ForTutorial = forTutorial,
        .AllowShowHandAnim = forTutorial || needsHint,
        .OnSetWorkerMalfunctionPosition = Callback(this, &ClickUIManager::SetActiveMaltfunctionPosition),
    });
}

// Also restarts the timer, even when the state stays the same: 30 seconds for Active, otherwise a
// random 60 to 99, as the maximum of 100 is excluded.
void ClickUIManager::ChangeWorkerMalfunctionState(WorkerMalfunctionState state) {
    _workerMalfunctionDbo->State = state;
    const int seconds = state == WorkerMalfunctionState::Active
                            ? WORKER_MALFUNCTION_DURATION
                            : App().Random().Range(WORKER_MALFUNCTION_MIN_COOLDOWN, WORKER_MALFUNCTION_MAX_COOLDOWN);
    _workerMalfunctionTimer->StopTimer(false);
    StartOnce(*_workerMalfunctionTimer, seconds);
}

} // namespace vantrel
