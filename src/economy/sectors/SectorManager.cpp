/*
 * Moves sectors through downloading, available, processing and unlocked. The request methods check
 * connection and balance and send a command; an unlock moves on only in the reply handlers.
 * Sectors being unlocked sit in _unlockSectorProcessDboList, which one shared timer counts down.
 * At zero the backend is asked whether the unlock is over, and the ticks repeat the question until
 * it is settled. Downloads have a timer of their own. OnBuild has to run first, since it creates
 * both timers.
 */
#include "economy/sectors/SectorManager.h"

#include "backend/ServiceContainer.h"
#include "backend/commands/SectorUnlockCommands.h"
#include "backend/service/PlayFabService.h"
#include "data/Config.h"
#include "data/Lookup.h"
#include "data/RepositoryManager.h"
#include "data/formulas/FeatureCalculator.h"
#include "data/line/SectorRepository.h"
#include "data/title/GameConfigRepository.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/currency/GameConfigManager.h"
#include "economy/currency/UnansweredPayments.h"
#include "economy/sectors/SectorTransitionProcessor.h"
#include "economy/states/StateManager.h"
#include "framework/log/ZEventExtension.h"
#include "framework/log/ZLog.h"
#include "framework/timer/TimerContainer.h"
#include "framework/util/ZTimeUtil.h"
#include "screens/galaxy/SectorDiscoveredPopup.h"
#include "services/analytics/AnalyticService.h"
#include "services/resources/ResourceService.h"
#include "shell/Game.h"
#include "shell/ManagerContainer.h"
#include "shell/states/MainGameState.h"
#include "shell/states/StateContainer.h"
#include "tutorial/TutorialConfig.h"
#include "tutorial/TutorialHelper.h"
#include "tutorial/TutorialManager.h"
#include "ui/PopupManager.h"

#include <cmath>

namespace vantrel {
namespace {

/// Between an answer that settled nothing and the next question.
constexpr float RETRY_SECONDS = 3;

void Log(std::string_view text) {
    ZLog::Log(fmt::format("SectorManager: {}", text), ZLogName::Sector);
}

/// Logs a reply and finds the sector that it names; empty when it has no data or names none.
template <class Data>
Shared<SectorDbo> SectorOfReply(std::string_view handler, const Shared<Data>& data) {
    Log(handler);
    if (data)
        return Repositories().Sector->GetSectorDbo(data->SectorId);
    ZLog::Error(fmt::format("SectorManager: {}: command.Response.Data is NULL!", handler), ZLogName::Sector);
    return {};
}

template <class T>
bool IsWaiting() {
    // The state belongs to the command and not to a sector, so this tells that some question of
    // the type is out, not which sector it is about.
    return Command<T>().State() == PFCommandRequestState::Waiting;
}

// Returns a reference, so assigning or clearing it changes the shared record. The id is set as a
// skip is sent and cleared by an answer about that sector; in between it is unknown whether the
// skip was carried out.
std::string& UnansweredSkipSectorId() {
    return UnansweredPayments::Instance().UnlockSectorId;
}

/// The main screen still names its last menu while the mini-game runs.
bool IsAtHome() {
    return StateManager::CurrentGameState() == GameState::MainGame &&
           States().MainGameState->GetCurrentGameMenuId() == GameMenuId::Home;
}

// ReportUnlockStartToTutorial resumes the part at the next start that succeeds.
void PauseSectorTutorial() {
    if (TutorialHelper::IsPartInProgress(TutorialPartId::Sector))
        Managers().Tutorial->PausePart();
}

/// Tells the player when the backend is out of reach.
bool AllowRequest() {
    // Meant for what the player asks for. The queries made by the timer call CheckAllowRequest
    // themselves, so a lost connection does not open a popup again and again.
    if (Services().PlayFab->CheckAllowRequest())
        return true;
    PauseSectorTutorial();
    PopupManager::ShowDefault(PopupName::NoInternetPopup);
    return false;
}

void ReportUnlockStartToTutorial(const SectorDbo& sector) {
    constexpr TutorialPartId PART = TutorialPartId::Sector;
    if (!TutorialHelper::IsPartInProgress(PART) && !TutorialHelper::IsPartReady(PART))
        return;

    TutorialManager& tutorial = *Managers().Tutorial;
    // A failed start or skip, or a lost connection, may have paused the part, so it is resumed
    // before the step action is handed over.
    if (tutorial.IsPaused())
        tutorial.ContinuePart();
    tutorial.InvokeStepAction(TutorialActionDataSectorUnlockStart(sector.Id));
    // Read after the action: step 3 being under way means that step 2 is over, which is why step 2
    // is the one reported.
    if (TutorialHelper::IsStepInProgress(PART, 3)) {
        Analytics().SendEvent(
            TutorialSectorV2AnalyticEvent{.NameParam = ZAnalyticEventNameParam::TutorialSectorV2SectorUnlock});
        Analytics().Firebase->TutorialStepComplete({.PartId = "Sector", .StepId = "2", .StepName = "SectorUnlock"});
    }
}

// Works the remainder out from the sector's start and end times and replaces whatever the ticks
// had counted down to.
void ReadTimeLeftFromClock(SectorDbo& sector) {
    sector.UnLockTimeLeft = ZTimeUtil::SecondsLeft(sector.UnLockStartTime, sector.UnLockEndTime);
}

} // namespace

// True means only that the request was sent. The cash is checked here but taken in the success
// handler, so a request that fails takes nothing on the device.
bool SectorManager::StartUnlockProcess_Request(const Shared<SectorDbo>& sector) {
    if (!AllowRequest() || !Managers().Currency->AllowBuyWithSoftCurrency(*sector))
        return false;
    Log("RequestCommand_SectorUnlockProcessStart: SectorId: " + sector->Id);
    Command<PFCommand_SectorUnlockProcessStart>().Request({.SectorId = sector->Id}, true);
    return true;
}

// A free skip passes over the balance check but still goes to the backend. Nothing is deducted
// here: the balance is set from the reply, or refreshed on failure.
bool SectorManager::UnlockProcessSkipWithHardCurrencyRequest(const Shared<SectorDbo>& sector, bool isFree) {
    ZLog::Log(fmt::format("SkipWith_HardCurrency: (SectorId: {})", sector->Id), ZLogName::Sector);
    if (!AllowRequest() || !(isFree || Managers().Currency->AllowBuyWithHardCurrency(sector->SkipWithHCCount)))
        return false;
    Log("RequestCommand_UnlockSectorProcessSkipWithHC: SectorId: " + sector->Id);
    // Noted before sending, so that AskAgain can find out what became of the skip if its answer is
    // lost.
    UnansweredSkipSectorId() = sector->Id;
    Command<PFCommand_SectorUnlockProcessSkipWithHC>().Request({.SectorId = sector->Id, .IsFree = isFree}, true);
    return true;
}

// Prices the time still to wait. For a duration of 3600 seconds with 600 left, a sector being
// unlocked is priced by 600, and one not yet begun by 3600.
int SectorManager::CalculateSkipWith_HardCurrencyPrice(const SectorDbo& sector) const {
    Log("CalculateSkipWith_HardCurrencyPrice");
    const double seconds = IsProcessing(sector.Id) ? sector.UnLockTimeLeft : sector.GetUnlockDuration();
    return FeatureCalculator::CalculateRequiredHCUnlockSkipCost(seconds);
}

void SectorManager::StartSectorChangeProcess(const std::string& sectorId) {
    SectorTransitionProcessor::Start(sectorId);
}

bool SectorManager::IsCurrentSector(std::string_view sectorId) const {
    return sectorId == Repositories().Sector->DboCollection().CurrentSectorId;
}

void SectorManager::StartDownloading(const Shared<SectorDbo>& sector) {
    ZLog::Log(fmt::format("StartDownloading: (SectorId: {})", sector->Id), ZLogName::Sector);
    SetState(sector, SectorState::Downloading);
    StartDownloadCountdown(sector);
}

// The list starts from the repository's processing sectors, so an unlock begun earlier goes on.
// The timers are made here because AddEvents attaches handlers to them.
void SectorManager::OnBuild() {
    _unlockSectorProcessDboList = Repositories().Sector->GetAllProcessingSectorDbo();
    _sectorUnlockProcessTimer = TimerContainer::Instance().CreateTimer("SectorUnlockProcess");
    _sectorDownloadProcessTimer = TimerContainer::Instance().CreateTimer("SectorDownloadProcess");
}

// The handlers go on before OnReBegin, which may at once send queries for unlocks that are already
// over. A later OnReBegin repeats the start without subscribing twice.
void SectorManager::OnRegister() {
    AddEvents();
    OnReBegin();
}

void SectorManager::OnReBegin() {
    InitProcessing();
    InitDownloading();
}

void SectorManager::OnEnd() {
    StopTimers();
    RemoveEvents();
}

void SectorManager::AddEvents() {
    Command<PFCommand_SectorUnlockProcessStart>().Subscribe(this,
                                                            &SectorManager::OnRequestSuccess_SectorUnlockProcessStart,
                                                            &SectorManager::OnRequestFail_SectorUnlockProcessStart);
    Command<PFCommand_SectorUnlockProcessSkipWithHC>().Subscribe(
        this, &SectorManager::OnRequestSuccess_SectorUnlockProcessSkipWithHC,
        &SectorManager::OnRequestFail_SectorUnlockProcessSkipWithHC);
    Command<PFCommand_SectorUnlockProcessIsCompleted>().Subscribe(
        this, &SectorManager::OnRequestSuccess_SectorUnlockProcessIsCompleted,
        &SectorManager::OnRequestFail_SectorUnlockProcessIsCompleted);
    // A failed time query needs no handler: the sector keeps its sent flag until AskAgain clears
    // it, and the next completion query can lead to this one again.
    Command<PFCommand_SectorUnlockProcessGet>().Subscribe(this, &SectorManager::OnRequestSuccess_SectorUnlockProcessGet,
                                                          [] {});
    _sectorUnlockProcessTimer->OnTick.Add(this, &SectorManager::OnProcessingTimerTick);
    _sectorUnlockProcessTimer->OnStop.Add(this, &SectorManager::OnProcessingTimerStop);
    _sectorDownloadProcessTimer->OnTick.Add(this, &SectorManager::OnDownloadingTimerTick);
    _sectorDownloadProcessTimer->OnStop.Add(this, &SectorManager::OnDownloadingTimerStop);
    Services().Resource->OnResourceDownloadingEvent.Add(this, &SectorManager::OnResourceDownloading);
    Managers().Currency->OnSoftCurrencyChangedEvent.Add(this, &SectorManager::OnSoftCurrencyChanged);
    Managers().Tutorial->OnTutorialPartCompleteEvent.Add(this, &SectorManager::OfferSectorTutorial);
    Game::Instance().OnGameExitEvent.Add(this, &SectorManager::StopTimers);
}

// Mirrors AddEvents entry by entry. A subscription added there needs its removal here, or it would
// outlast OnEnd.
void SectorManager::RemoveEvents() {
    Command<PFCommand_SectorUnlockProcessStart>().Unsubscribe(this);
    Command<PFCommand_SectorUnlockProcessSkipWithHC>().Unsubscribe(this);
    Command<PFCommand_SectorUnlockProcessIsCompleted>().Unsubscribe(this);
    Command<PFCommand_SectorUnlockProcessGet>().Unsubscribe(this);
    for (const Shared<ZTimer>& timer : {_sectorUnlockProcessTimer, _sectorDownloadProcessTimer}) {
        timer->OnTick.RemoveAll(this);
        timer->OnStop.RemoveAll(this);
    }
    Services().Resource->OnResourceDownloadingEvent.RemoveAll(this);
    Managers().Currency->OnSoftCurrencyChangedEvent.RemoveAll(this);
    Managers().Tutorial->OnTutorialPartCompleteEvent.RemoveAll(this);
    Game::Instance().OnGameExitEvent.RemoveAll(this);
}

void SectorManager::StopTimers() {
    _sectorUnlockProcessTimer->StopTimer(false);
    _sectorDownloadProcessTimer->StopTimer(false);
}

// State is written through here so that each change is announced. Nothing is saved; a caller that
// needs the change kept has to save afterwards.
void SectorManager::SetState(const Shared<SectorDbo>& sector, SectorState state) {
    sector->State = state;
    OnStateChangeEvent({.SectorDbo = sector});
}

void SectorManager::OnRequestSuccess_SectorUnlockProcessStart(const Shared<SectorUnlockProcessData>& data) {
    const Shared<SectorDbo> sector = SectorOfReply("OnRequestSuccess_SectorUnlockProcessStart", data);
    if (!sector)
        return OnRequestFail_SectorUnlockProcessStart();
    // The backend answers a repeated start like the first, which must not be paid for twice.
    if (IsProcessing(sector->Id) || sector->State == SectorState::UnLocked)
        return;

    // From here on IsProcessing holds, so a repeated reply stops at the check above. It must also
    // precede StartCountdown, which would otherwise price the skip by the full duration instead of
    // the time left.
    _unlockSectorProcessDboList.push_back(sector);
    Log("StartUnlockProcess_Success");
    Managers().Currency->DecreaseSoftCurrency(sector->UnLockPrice, sector->UnLockSectorId);
    SetState(sector, SectorState::Processing);
    // The payment has been saved, and what it bought goes with it.
    Repositories().Sector->Save();
    ReportUnlockStartToTutorial(*sector);
    ReadTimeLeftFromClock(*sector);
    StartCountdown(*sector);
}

// Also called by the success handler for a reply without a usable sector. Neither state nor cash
// has changed by then, so there is nothing to undo.
void SectorManager::OnRequestFail_SectorUnlockProcessStart() {
    Log("OnRequestFail_SectorUnlockProcessStart");
    Log("StartUnlockProcess_Fail");
    PauseSectorTutorial();
    ZEventExtension::Raise(OnSectorUnlockProcessStartFailedEvent, this);
}

void SectorManager::InitProcessing() {
    // An unlock may have run out while no timer was working. With 40 seconds left the countdown
    // resumes; with none left the backend is asked straight away.
    for (const Shared<SectorDbo>& sector : _unlockSectorProcessDboList) {
        ReadTimeLeftFromClock(*sector);
        if (sector->UnLockTimeLeft > 0)
            StartCountdown(*sector);
        else
            IsUnlockProcessCompleted_Request(*sector);
    }
    // The ticks also ask again for whatever stays unanswered.
    if (!_sectorUnlockProcessTimer->IsWorking() && !_unlockSectorProcessDboList.empty())
        StartSectorUnlockProcessTimer();
}

void SectorManager::StartCountdown(SectorDbo& sector) {
    sector.SkipWithHCCount = CalculateSkipWith_HardCurrencyPrice(sector);
    StartSectorUnlockProcessTimer();
    OnProcessingTimerStartEvent();
}

// One timer serves the whole list, so a second unlock finds it working and simply joins in.
void SectorManager::StartSectorUnlockProcessTimer() {
    if (_sectorUnlockProcessTimer->IsWorking())
        Log("StartSectorUnlockProcessTimer: _sectorUnlockProcessTimer is already working!");
    else
        _sectorUnlockProcessTimer->StartTimer(Config::TIMER_INTERVAL, Config::TIMER_INTERVAL, true);
}

void SectorManager::OnProcessingTimerTick(float elapsed) {
    // Only time without a completion query under way counts. With ticks of one second, the third
    // tick after an answer reaches RETRY_SECONDS.
    if (!IsWaiting<PFCommand_SectorUnlockProcessIsCompleted>())
        _secondsSinceAnswer += elapsed;
    // Has to come before the loop. It clears the sent flags, so the loop can repeat a query in
    // this same tick, and if it sends one itself for a doubtful skip, the loop holds its own back.
    if (_secondsSinceAnswer >= RETRY_SECONDS)
        AskAgain();

    const int priceStep = Managers().GameConfig->GetSectorGameConfig().PriceUpdatePerXSeconds;
    bool hasEnded = false;
    for (const Shared<SectorDbo>& sector : _unlockSectorProcessDboList) {
        // Judged before the subtraction, so it is true only in the tick that reaches zero: 0.5
        // left with 1 elapsed counts, while the next tick starts from 0 and does not. The
        // completion event is thus not repeated at each tick that waits for the backend.
        hasEnded |= sector->UnLockTimeLeft > 0 && sector->UnLockTimeLeft <= elapsed;
        sector->UnLockTimeLeft = std::max(sector->UnLockTimeLeft - elapsed, 0.0);
        const double duration = sector->GetUnlockDuration();
        if (duration >= priceStep && std::fmod(duration, priceStep) == 0)
            sector->SkipWithHCCount = CalculateSkipWith_HardCurrencyPrice(*sector);
        // Queries that overlapped would share one answer.
        if (sector->UnLockTimeLeft <= 0 && !sector->IsCompleteRequestSent &&
            !IsWaiting<PFCommand_SectorUnlockProcessIsCompleted>())
            IsUnlockProcessCompleted_Request(*sector);
    }
    OnProcessingTimerTickEvent();
    // The countdown is over on the device; the backend has yet to confirm it.
    if (hasEnded)
        OnProcessingTimerCompleteEvent();
}

void SectorManager::OnProcessingTimerStop() {
    for (const Shared<SectorDbo>& sector : _unlockSectorProcessDboList)
        if (sector->UnLockTimeLeft <= 0)
            IsUnlockProcessCompleted_Request(*sector);
}

// Goes by the list and not by State: a sector counts as processing until
// SectorUnlockProcessComplete erases it, even just after its state has become UnLocked.
bool SectorManager::IsProcessing(std::string_view sectorId) const {
    return static_cast<bool>(FindById(_unlockSectorProcessDboList, sectorId));
}

// Once the flag is set, the ticks leave this sector alone until AskAgain clears it or a corrected
// time restarts its countdown.
void SectorManager::IsUnlockProcessCompleted_Request(SectorDbo& sector) {
    Log("IsUnlockProcessCompletedRequest");
    ZEventExtension::Raise(OnIsSectorUnlockProcessCompletedRequestedEvent, this);
    Log("RequestCommand_SectorUnlockProcessIsCompleted: SectorId: " + sector.Id);
    _secondsSinceAnswer = 0;
    // A query that is refused on the device costs nothing, and is made again at the next tick.
    sector.IsCompleteRequestSent = Services().PlayFab->CheckAllowRequest();
    Command<PFCommand_SectorUnlockProcessIsCompleted>().Request({.SectorId = sector.Id}, true);
}

// Answers both a countdown that has ended and a skip left in doubt. A reply without a usable
// sector changes nothing, and the question is put again after RETRY_SECONDS.
void SectorManager::OnRequestSuccess_SectorUnlockProcessIsCompleted(
    const Shared<PFCommand_SectorUnlockProcessIsCompletedResponseData>& data) {
    const Shared<SectorDbo> sector = SectorOfReply("OnRequestSuccess_SectorUnlockProcessIsCompleted", data);
    if (!sector)
        return;

    // An answer about this sector ends the doubt over its skip, unless a skip is still under way:
    // that reply has yet to come, and the id is needed if it gets lost.
    if (sector->Id == UnansweredSkipSectorId() && !IsWaiting<PFCommand_SectorUnlockProcessSkipWithHC>())
        UnansweredSkipSectorId().clear();
    if (data->IsCompleted)
        SectorUnlockProcessComplete(sector);
    else if (Services().PlayFab->CheckAllowRequest())
        // The device's clock ran ahead of the backend's: its times, and its clock with them, tell how long is left.
        Command<PFCommand_SectorUnlockProcessGet>().Request(true);
}

// Works on the repository's sectors and not on the data it is handed. The first loop takes in
// unlocks missing from the list; the second revives those that had reached zero too early.
void SectorManager::OnRequestSuccess_SectorUnlockProcessGet(
    const Shared<PFCommand_SectorUnlockProcessGetResponseData>&) {
    // An unlock that another device of the account has begun is counted down here too.
    for (const Shared<SectorDbo>& sector : Repositories().Sector->GetAllProcessingSectorDbo()) {
        if (IsProcessing(sector->Id))
            continue;
        _unlockSectorProcessDboList.push_back(sector);
        SetState(sector, SectorState::Processing);
        ReadTimeLeftFromClock(*sector);
        StartCountdown(*sector);
    }
    for (const Shared<SectorDbo>& sector : _unlockSectorProcessDboList) {
        if (!sector->IsCompleteRequestSent)
            continue;
        ReadTimeLeftFromClock(*sector);
        // With nothing left by the new times either, the flag stays and AskAgain brings the next
        // query. With 5 seconds left, the flag goes, the skip is priced anew and the countdown
        // runs to zero once more.
        if (sector->UnLockTimeLeft <= 0)
            continue;
        sector->IsCompleteRequestSent = false;
        StartCountdown(*sector);
    }
}

// The sent flag is left as it is, which keeps the ticks from asking at every turn while the
// connection is down; AskAgain releases it.
void SectorManager::OnRequestFail_SectorUnlockProcessIsCompleted() {
    Log("OnRequestFail_SectorUnlockProcessIsCompleted");
    Log("IsSectorUnlockProcessCompleted_Fail");
    ZEventExtension::Raise(OnSectorUnlockProcessIsCompletedFailEvent, this,
                           {.Reason = SectorUnlockFailReason::NoInternet});
}

// The caller must pass a pointer of its own, not an element of the list: the erase shifts the
// elements, and the sector is still used after it.
void SectorManager::SectorUnlockProcessComplete(const Shared<SectorDbo>& sector) {
    // A skip and a query may both report the end.
    if (sector->State == SectorState::UnLocked)
        return;

    sector->UnLockTimeLeft = 0;
    SetState(sector, SectorState::UnLocked);
    // Follows the change of state, so that the save holds the finished unlock.
    Repositories().Sector->Save();
    Services().PlayFab->SendWriteRequest();
    PopupManager::ShowDefault(PopupName::SectorDiscoveredPopup, SectorDiscoveredPopupData{sector});
    std::erase(_unlockSectorProcessDboList, sector);
    sector->IsCompleteRequestSent = false;
}

void SectorManager::AskAgain() {
    _secondsSinceAnswer = 0;
    for (const Shared<SectorDbo>& sector : _unlockSectorProcessDboList)
        sector->IsCompleteRequestSent = false;

    // A skip still under way may settle itself by its own reply, and a sector that has left the
    // list is unlocked already, so neither needs a question.
    const bool isSkipInDoubt =
        IsProcessing(UnansweredSkipSectorId()) && !IsWaiting<PFCommand_SectorUnlockProcessSkipWithHC>();
    // The countdown of this sector may be far from over, so the query is sent without setting its
    // flag. If the backend reports the unlock complete, it ends as usual; if not, the time query
    // that follows passes over the sector and its countdown goes on.
    if (isSkipInDoubt && Services().PlayFab->CheckAllowRequest())
        Command<PFCommand_SectorUnlockProcessIsCompleted>().Request({.SectorId = UnansweredSkipSectorId()}, true);
}

void SectorManager::OnRequestSuccess_SectorUnlockProcessSkipWithHC(
    const Shared<PFCommand_SectorUnlockProcessSkipWithHCResponseData>& data) {
    const Shared<SectorDbo> sector = SectorOfReply("OnRequestSuccess_SectorUnlockProcessSkipWithHC", data);
    if (!sector)
        return OnRequestFail_SectorUnlockProcessSkipWithHC();

    // The skip is settled whatever the answer says, so the id is cleared ahead of the cases.
    UnansweredSkipSectorId().clear();
    // Paid or not, the backend's balance is the one to show.
    if (data->HardCurrency)
        Managers().Currency->SetHardCurrency(*data->HardCurrency);
    // Without completion, HasEnoughHC tells the two failures apart. If it is true, the reason is
    // NotCompleted and the required amount 0; if it is false, the price is worked out from the
    // time left now, so a price of 12 reaches listeners as RequiredHC 12.
    if (data->IsCompleted) {
        Log("UnlockProcessSkipWithHardCurrencySuccess");
        SectorUnlockProcessComplete(sector);
    } else if (data->HasEnoughHC) {
        UnlockProcessSkipWithHardCurrencyFailed(SectorUnlockFailReason::NotCompleted, 0);
    } else {
        UnlockProcessSkipWithHardCurrencyFailed(SectorUnlockFailReason::NotEnoughHC,
                                                CalculateSkipWith_HardCurrencyPrice(*sector));
    }
}

// The payment may have gone through although no usable answer came. The balance is therefore
// refreshed, and the id of the skip stays noted for AskAgain to follow up.
void SectorManager::OnRequestFail_SectorUnlockProcessSkipWithHC() {
    Log("OnRequestFail_SectorUnlockProcessSkipWithHC");
    Managers().Currency->RefreshHardCurrency();
    UnlockProcessSkipWithHardCurrencyFailed(SectorUnlockFailReason::NoInternet, 0);
}

void SectorManager::UnlockProcessSkipWithHardCurrencyFailed(SectorUnlockFailReason reason, int requiredHC) {
    Log("UnlockProcessSkipWithHardCurrencyFailed");
    PauseSectorTutorial();
    ZEventExtension::Raise(OnUnlockProcessSkipWithHardCurrencyFailedEvent, this,
                           {.Reason = reason, .RequiredHC = requiredHC});
}

// A sector still marked as downloading starts its countdown from the beginning. The first one
// found is followed, since there is a single download timer and a single _downloadingSectorDbo.
void SectorManager::InitDownloading() {
    _downloadingSectorDbo =
        FirstWhere(Repositories().Sector->DboCollection().SectorDboList,
                   [](const SectorDbo& sector) { return sector.State == SectorState::Downloading; });
    if (_downloadingSectorDbo)
        StartDownloadCountdown(_downloadingSectorDbo);
}

void SectorManager::StartDownloadCountdown(const Shared<SectorDbo>& sector) {
    _downloadingSectorDbo = sector;
    _downloadingTimePassed = 0;
    // The timer may still be working for an earlier download; the new one is to get its full
    // DownloadDuration.
    _sectorDownloadProcessTimer->StopTimer(false);
    _sectorDownloadProcessTimer->StartTimer(Config::TIMER_INTERVAL, DownloadDuration(), false);
    OnDownloadingTimerStartEvent();
}

void SectorManager::OnDownloadingTimerTick() {
    _downloadingTimePassed = _sectorDownloadProcessTimer->TotalElapsedTime();
    OnDownloadingTimerTickEvent();
}

// A stop with time left on the counter is not the end, so the sector is kept. At the end it is let
// go only after DownloadingComplete, which reads it.
void SectorManager::OnDownloadingTimerStop() {
    if (!_downloadingSectorDbo || DownloadingTimerCounter() > 0)
        return;
    DownloadingComplete();
    _downloadingSectorDbo = nullptr;
}

// Reports of the real download run beside the countdown, and either can make the sector available.
// A Percentage of 0.4 is logged as 40 and passed on as 0.4; from 1 the download counts as done.
// The sector is not let go here, so the end of the countdown still reaches DownloadingComplete.
void SectorManager::OnResourceDownloading(const ResourceActionDownloadEventArgs& args) {
    if (!_downloadingSectorDbo) {
        ZLog::Log("(SectorManager: Current Downolading Sector is NULL, Check if, its local.", ZLogName::Sector);
    } else if (args.Percentage < 1) {
        Log(fmt::format("Downloading.. {}).", args.Percentage * 100));
        OnDownloadProcessEvent({.Percentage = args.Percentage});
    } else {
        Log("Download Completed).");
        DownloadingComplete();
    }
}

void SectorManager::DownloadingComplete() {
    // The countdown outlasts a quick download, and must not undo an unlock that has begun since.
    const SectorState state = _downloadingSectorDbo->State;
    // Available passes too, since download and countdown may both report the end. The second
    // report sets the same state and raises the events again, which listeners have to bear.
    if (state != SectorState::Downloading && state != SectorState::Available)
        return;

    ZLog::Log(fmt::format("DownloadingComplete: (SectorId: {})", _downloadingSectorDbo->Id), ZLogName::Sector);
    SetState(_downloadingSectorDbo, SectorState::Available);
    OnDownloadingTimerCompleteEvent();
}

// Cash offers the tutorial only in this one sector; a finished tutorial part calls
// OfferSectorTutorial directly, without this check.
void SectorManager::OnSoftCurrencyChanged() {
    if (IsCurrentSector(TutorialConfig::SECTOR_TUTORIAL_INTEGRITY_START_SECTOR_ID))
        OfferSectorTutorial();
}

// Turning back leaves nothing behind, so a later change of cash or finished part simply tries
// again.
void SectorManager::OfferSectorTutorial() {
    // Cash is also won in the claw machine, where there is no menu to point at.
    if (!TutorialHelper::IsPartWait(TutorialPartId::Sector) || StateManager::CurrentGameState() != GameState::MainGame)
        return;
    const SectorRepository& sectors = *Repositories().Sector;
    const Shared<SectorDbo> next = sectors.GetNextSectorDbo(sectors.CurrentSector()->Id);
    // The null check leads because the price is read from next. The connection counts as well,
    // since the unlock that the tutorial leads to needs the backend.
    if (!next || !Managers().Currency->AllowBuyWithSoftCurrency(next->UnLockPrice) || !IsAtHome() ||
        Managers().Popup->IsPopupOpen() || !Services().PlayFab->CheckAllowRequest())
        return;

    // The part is saved as it starts, and counts on this cash.
    Repositories().Sector->Save();
    Managers().Tutorial->InvokePartAction(TutorialActionDataSoftCurrencyChange());
    // Read after the part action, so the event is sent only if the first step is really under way.
    if (TutorialHelper::IsStepInProgress(TutorialPartId::Sector, 1))
        Analytics().SendEvent(
            TutorialSectorV2AnalyticEvent{.NameParam = ZAnalyticEventNameParam::TutorialSectorV2EnoughCashHomeScreen});
}

} // namespace vantrel
