/*
 * Pays out gems and cash on the device, and asks the backend for the rewards that it has to
 * confirm. Give requests of every kind share one command, so they queue and go out one at a time;
 * each carries the events to raise, and a reply is matched to the request last sent. Level rewards
 * still unpaid are kept in the repository and sent again when the manager registers. Past progress
 * waits there too, until its popup is closed. A timer looks for advertisement rewards due for a
 * restock, once their list has arrived.
 */
#include "economy/rewards/RewardManager.h"

#include "backend/PlayFabDataStore.h"
#include "data/Config.h"
#include "data/RepositoryManager.h"
#include "data/line/PlanetDataHelper.h"
#include "data/line/SectorRepository.h"
#include "data/reward/RewardRepository.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/rewards/RewardHelper.h"
#include "framework/log/ZEventExtension.h"
#include "framework/log/ZLog.h"
#include "framework/timer/TimerContainer.h"
#include "monetization/ads/AdManager.h"
#include "monetization/rewards/RewardPopup.h"
#include "services/analytics/AnalyticService.h"
#include "shell/ManagerContainer.h"
#include "tutorial/TutorialHelper.h"
#include "tutorial/TutorialManager.h"
#include "ui/PopupManager.h"
#include "ui/popups/FollowAndEarnGemPopupDataStore.h"

namespace vantrel {
namespace {

void Log(std::string_view method, ZLogName channel = ZLogName::AdManager) {
    ZLog::Log(fmt::format("RewardManager.{}", method), channel);
}

void LogGive(std::string_view kind, std::string_view text) {
    ZLog::Log(fmt::format("GiveReward: ({}) {}", kind, text), ZLogName::Reward);
}

std::string_view BoolText(bool value) {
    return value ? "True" : "False";
}

// There must be a current sector, since the pointer is followed without a check.
const SectorDbo& CurrentSector() {
    return *Repositories().Sector->CurrentSector();
}

// All three parts are needed; the popup for following and its game counter both depend on this.
bool HasLearntTheBasics() {
    return TutorialHelper::IsPartComplete(TutorialPartId::Core) &&
           TutorialHelper::IsPartComplete(TutorialPartId::Store) &&
           TutorialHelper::IsPartComplete(TutorialPartId::Product);
}

DefaultRewardPopupData CreatePopupData(std::string title, SharedList<RewardDbo> rewards,
                                       std::function<void(const SharedList<RewardDbo>&)> onGive) {
    return {{RewardPopupType::Default, std::move(rewards), std::move(onGive)}, {std::move(title)}};
}

} // namespace

void RewardManager::Give(const SharedList<RewardDbo>& rewards, bool withAnim) {
    for (const Shared<RewardDbo>& reward : rewards)
        Give(*reward, withAnim);
}

// Changes the balance at once, without asking the backend. Anything that is not currency, such as
// a boost, passes through with no effect.
void RewardManager::Give(const RewardDbo& reward, bool withAnim) {
    if (reward.RewardType != RewardType::Currency)
        return;
    if (reward.RewardSubType == RewardSubType::HC) {
        // Gems are whole, so a fraction is dropped: 12.9 gives 12.
        Managers().Currency->IncreaseHardCurrency(static_cast<int>(reward.Amount), withAnim);
    } else if (reward.RewardSubType == RewardSubType::SC) {
        // A reward built without a target sector, like the one for the advertisement streak,
        // counts for the current sector.
        const std::string& sectorId = reward.TargetSectorId.empty() ? CurrentSector().Id : reward.TargetSectorId;
        Managers().Currency->IncreaseSoftCurrency(sectorId, reward.Amount, withAnim);
    }
}

void RewardManager::Revoke(const RewardDbo& reward) {
    if (reward.RewardType != RewardType::Currency)
        return;
    // Cuts the fraction off as Give does, so revoking 12.9 gems takes back the same 12.
    if (reward.RewardSubType == RewardSubType::HC)
        Managers().Currency->DecreaseHardCurrency(static_cast<int>(reward.Amount));
    else if (reward.RewardSubType == RewardSubType::SC)
        Managers().Currency->DecreaseSoftCurrency(reward.Amount);
}

void RewardManager::GiveRequest_BaseStationReward(const std::string& id, int level, bool forceUpdateData) {
    LogGive("BaseStation",
            fmt::format("(Id: {}) (Level: {}) (ForceUpdateData: {})", id, level, BoolText(forceUpdateData)));
    const BaseStationRewardRequestData payload{.SectorId = CurrentSector().Id, .Id = id, .Level = level};
    // The request holds pointers to this manager's own events, and the reply handlers raise
    // whichever one fits the outcome.
    RequestCommand_Give({"BaseStation", payload, forceUpdateData, &OnGiveBaseStationRewardSuccessEvent,
                         &OnGiveBaseStationRewardFailEvent});
}

void RewardManager::GiveRequest_TutorialReward(TutorialPartId partId, int stepId, bool forceUpdateData) {
    LogGive("Tutorial",
            fmt::format("(PartId: {}) (StepId: {}) (ForceUpdateData: {})", partId, stepId, BoolText(forceUpdateData)));
    // The part travels as the number of its enum value, so renumbering TutorialPartId would change
    // what is sent.
    const TutorialRewardRequestData payload{
        .SectorId = CurrentSector().Id, .PartId = static_cast<int>(partId), .StepId = stepId};
    RequestCommand_Give(
        {"Tutorial", payload, forceUpdateData, &OnGiveTutorialRewardSuccessEvent, &OnGiveTutorialRewardFailEvent});
}

// The sector comes from the caller, not from the current one, because a level reward may be
// settled or sent again by the sector it was earned in.
void RewardManager::GiveRequest_LevelReward(const std::string& sectorId, RewardSource source, int totalLevelFraction,
                                            bool forceUpdateData) {
    LogGive("Level", fmt::format("(Sector: {}) (RewardSource: {}) (TotalLevelFraction: {}) (ForceUpdateData: {})",
                                 sectorId, source, totalLevelFraction, BoolText(forceUpdateData)));
    // The type of this payload is what later marks the request as a level reward:
    // SettleLevelRewards looks for it in the variant and leaves other kinds alone.
    const LevelRewardRequestData payload{sectorId, source, totalLevelFraction};
    RequestCommand_Give(
        {"Level", payload, forceUpdateData, &OnGiveLevelRewardSuccessEvent, &OnGiveLevelRewardFailEvent});
}

// Counts for the current sector only. A source that has no levels gives 0.
int RewardManager::GetTotalLevelRewardFraction(RewardSource source) const {
    switch (source) {
    case RewardSource::Factory: return PlanetDataHelper::GetTotalLevelFraction_Factory(CurrentSector());
    case RewardSource::Transporter: return PlanetDataHelper::GetTotalLevelFraction_Transporter(CurrentSector());
    case RewardSource::Worker: return PlanetDataHelper::GetTotalLevelFraction_Worker(CurrentSector());
    default: return 0;
    }
}

// Until this is answered, the timer asks for no restocks.
void RewardManager::RequestCommand_GetActiveWatchAdForRewardList() {
    Log("RequestCommand_GetActiveWatchAdForRewardList");
    Command<PFCommand_GetActiveWatchAdForRewardList>().Request();
}

void RewardManager::RequestCommand_GiveWatchAdReward(AdPlacementName placement) {
    Log("RequestCommand_GiveWatchAdReward");
    Command<PFCommand_GiveWatchAdReward>().Request({placement});
}

void RewardManager::RequestCommand_IsWatchAdForRewardRestocked(AdPlacementName placement) {
    Log("RequestCommand_IsWatchAdForRewardRestocked");
    Command<PFCommand_IsWatchAdForRewardRestocked>().Request({placement});
}

void RewardManager::RequestCommand_WatchAdStreakRewardGive(AdPlacementName placement) {
    Log("RequestCommand_WatchAdStreakRewardGive", ZLogName::Reward);
    Command<PFCommand_WatchAdStreakRewardGive>().Request({placement});
}

void RewardManager::ShowPopup_AdCampaignWatchAdStreakReward(const Shared<RewardDbo>& reward) {
    constexpr AdPlacementName PLACEMENT = AdPlacementName::AD_CAMPAIGN_X2_CASH;
    // The streak is complete only when the count equals the maximum: with a maximum of 5, a count
    // of 4 shows nothing.
    if (Managers().Ad->GetAdCount(PLACEMENT) != Managers().Ad->GetMaxAdCount(PLACEMENT))
        return;

    // The gems are in the balance that the reply tells, and the popup only shows them.
    Managers().Currency->ShowHardCurrencyLater(static_cast<int>(reward->Amount));
    // Only plays the change of the balance. Calling Give here would add the gems a second time.
    const auto give = [](const SharedList<RewardDbo>&) { Managers().Currency->InvokeHardCurrencyChangedAnimation(); };
    PopupManager::ShowForce(PopupName::RewardPopup, CreatePopupData("Watch Ad Streak Reward", {reward}, give));
    Analytics().Firebase->AdCampaignWathcAdStreak({.GemEarn = reward->Amount});
}

// Also runs when the product tutorial is completed, so a reward held back until then gets its
// popup.
void RewardManager::InitPastProgressReward() {
    const bool allowShow = AllowShowPopup_PastProgressReward();
    ZLog::Log(fmt::format("(InitPastProgressReward) - (allowShowPopup_PastProgressReward: {})", BoolText(allowShow)),
              ZLogName::PlanetController);
    if (allowShow)
        ShowPopup_PastProgressReward();
}

void RewardManager::ShowPopup_PastProgressReward() {
    // Cash has waited in seconds, since earnings are not known during start-up.
    SharedList<RewardDbo> rewards;
    // Builds new rewards and leaves the owed ones as they are, so the repository still holds
    // seconds if the popup is never closed. At earnings of 50 a second, 600 owed seconds are shown
    // and given as 30000 cash.
    for (const Shared<RewardDbo>& owed : GetInitialRewardDboList())
        rewards.push_back(RewardHelper::CreateRewardDbo(owed->RewardType, owed->RewardSubType, owed->Amount));

    // The popup can be queued twice, and only the first pays. What it gives and the end of the wait reach the disk in
    // one commit, so that a kill neither loses them nor has them given again.
    const auto give = [](const SharedList<RewardDbo>& shown) {
        // Looked up when the popup closes instead of being captured, so the callback holds no
        // pointer to the manager that queued it.
        RewardManager& manager = *Managers().Reward;
        // Must be read before the list is cleared below, after which no gems would be found and
        // the balance would not be refreshed.
        const bool hadGems = std::ranges::any_of(manager.GetInitialRewardDboList(), [](const Shared<RewardDbo>& owed) {
            return owed->RewardType == RewardType::Currency && owed->RewardSubType == RewardSubType::HC;
        });
        // A second popup finds the list already empty and gives nothing, whatever amounts it
        // shows.
        if (manager.HasInitialRewardDboList()) {
            manager.Give(shown, true);
            Repositories().Sector->Save();
        }
        manager.ClearInitialRewardDboList();
        // The balance that the popup has added to was read at the start, and another device may have spent since.
        if (hadGems)
            Managers().Currency->RefreshHardCurrency();
    };
    PopupManager::ShowDefault(PopupName::RewardPopup,
                              CreatePopupData("Past Progress Reward", std::move(rewards), give));
}

SharedList<RewardDbo> RewardManager::GetInitialRewardDboList() const {
    // Those of this start and those whose popup an earlier start never closed, as the device keeps them.
    return Repositories().Reward->PastProgressRewards();
}

void RewardManager::ClearInitialRewardDboList() {
    // Leaves an empty list in place, not the absence of one. ResendUnpaidLevelRewards tests for
    // presence to tell whether this start has handled past progress, so resetting it would skip
    // the settling there.
    PlayFabDataStore::Instance().InitialRewardDboList.emplace();
    Repositories().Reward->SetPastProgressRewards({});
    Repositories().Reward->Save();
}

// A game counter of 0 keeps the popup away. OnBegin moves it to 1 only if the basics were learnt
// by then, so a player who has just finished them is not asked straight away.
bool RewardManager::AllowShowPopup_FollowAndEarnGem() const {
    const auto& store = FollowAndEarnGemPopupDataStore::Instance();
    return HasLearntTheBasics() && !TutorialHelper::IsPartInProgress(TutorialPartId::BaseStation) &&
           store.GameCounter() != 0 && !store.IsPopupOpen && !store.IsClickJoin();
}

void RewardManager::ShowPopup_FollowAndEarnGem() {
    PopupManager::ShowDefault(PopupName::FollowAndEarnGemPopup);
}

void RewardManager::OnBuild() {
    _timer = TimerContainer::Instance().CreateTimer("RewardManager");
}

// Only a counter still at 0 is touched, so one that has moved on is not set back to 1.
void RewardManager::OnBegin() {
    if (HasLearntTheBasics() && FollowAndEarnGemPopupDataStore::GameCounter() == 0)
        FollowAndEarnGemPopupDataStore::SetGameCounter(1);
}

// The handlers are added before the first requests go out at the end, so that their replies find
// someone listening.
void RewardManager::OnRegister() {
    Managers().Tutorial->OnTutorialPartCompleteEvent.Add(this, &RewardManager::OnTutorialPartComplete);
    Command<PFCommand_RewardGive>().Subscribe(this, &RewardManager::OnRequestSuccess_Give,
                                              &RewardManager::OnRequestFail_Give);
    Command<PFCommand_GetActiveWatchAdForRewardList>().Subscribe(
        this, &RewardManager::OnRequestSuccess_GetActiveWatchAdForRewardList,
        &RewardManager::OnRequestFail_GetActiveWatchAdForRewardList);
    Command<PFCommand_GiveWatchAdReward>().Subscribe(this, &RewardManager::OnRequestSuccess_GiveWatchAdReward,
                                                     &RewardManager::OnRequestFail_GiveWatchAdReward);
    Command<PFCommand_IsWatchAdForRewardRestocked>().Subscribe(
        this, &RewardManager::OnRequestSuccess_IsWatchAdForRewardRestocked,
        &RewardManager::OnRequestFail_IsWatchAdForRewardRestocked);
    Command<PFCommand_WatchAdStreakRewardGive>().Subscribe(this,
                                                           &RewardManager::OnRequestSuccess_WatchAdStreakRewardGive,
                                                           &RewardManager::OnRequestFail_WatchAdStreakRewardGive);
    _timer->OnTick.Add(this, &RewardManager::OnTimerTick);

    // From here on the timer ticks at its interval, but OnTimerTick returns early until the
    // advertisement list has been received.
    _timer->StartTimer(Config::TIMER_DEFAULT_INTERVAL, Config::TIMER_DEFAULT_INTERVAL, true);
    RequestCommand_GetActiveWatchAdForRewardList();
    ResendUnpaidLevelRewards();
}

// Settles first, then sends what is left. In the other order, levels that past progress has
// already paid would be asked for again.
void RewardManager::ResendUnpaidLevelRewards() {
    // The past progress of the start paid the current sector's levels, and left out of its popup and of the balance
    // what was on the screen already. Now that the balance counts those, they are paid.
    if (PlayFabDataStore::Instance().InitialRewardDboList) {
        // The levels reached now, by factories, transporters and workers. Each kind is settled up
        // to its own total.
        const PastProgressRewardRequestData reached = PastProgressRewardRequestData::FromRepository();
        int settled = 0;
        for (const PastProgressLevelFractionRequestData* level :
             {&reached.Factory, &reached.Transporter, &reached.Worker})
            settled += Repositories().Reward->SettleLevelRewards(level->SectorId, ToString(level->Source),
                                                                 level->TotalLevelFraction);
        // With nothing settled there is neither a change to save nor a reason to ask for the
        // balance.
        if (settled > 0) {
            Repositories().Reward->Save();
            // An earlier report, whose reply was lost, may have paid some of them already.
            Managers().Currency->RefreshHardCurrency();
        }
    }
    // The source is stored as text, and an entry whose text names no known source is passed over.
    // Of three entries, the first goes out at once if the command is free and the other two wait
    // in the queue. The last argument marks them as resent, which makes SettleLevelRewards refresh
    // the balance.
    for (const Shared<UnpaidLevelReward>& unpaid : Repositories().Reward->UnpaidLevelRewards())
        if (const std::optional<RewardSource> source = ParseEnum<RewardSource>(unpaid->Source))
            RequestCommand_Give({"Level", LevelRewardRequestData{unpaid->SectorId, *source, unpaid->TotalLevelFraction},
                                 false, &OnGiveLevelRewardSuccessEvent, &OnGiveLevelRewardFailEvent, true});
}

// Takes a confirmed level reward off the unpaid list. Other kinds of request, and a level reward
// with nothing left to settle, return early without a save or a refresh.
void RewardManager::SettleLevelRewards(const GiveRequest& request) {
    const auto* level = std::get_if<LevelRewardRequestData>(&request.Payload);
    if (!level || Repositories().Reward->SettleLevelRewards(level->SectorId, ToString(level->Source),
                                                            level->TotalLevelFraction) == 0)
        return;
    Repositories().Reward->Save();
    // The balance at the start left out what was shown then; whether this reply paid it or an earlier one whose
    // answer was lost, the backend now counts it.
    if (request.IsResend)
        Managers().Currency->RefreshHardCurrency();
}

// Reports the player's first return after choosing to join.
void RewardManager::OnReBegin() {
    if (!FollowAndEarnGemPopupDataStore::IsClickJoin() || FollowAndEarnGemPopupDataStore::IsEventSent())
        return;
    // Stored before the event is sent, so later returns stop at the check above.
    FollowAndEarnGemPopupDataStore::SetIsEventSent(true);
    Analytics().SendEvent(InstagramContest1PopupReturnAnalyticEvent{});
}

// Undoes each subscription made in OnRegister. One added there needs its counterpart here, or it
// would still call this manager after its end.
void RewardManager::OnEnd() {
    Managers().Tutorial->OnTutorialPartCompleteEvent.RemoveAll(this);
    Command<PFCommand_RewardGive>().Unsubscribe(this);
    Command<PFCommand_GetActiveWatchAdForRewardList>().Unsubscribe(this);
    Command<PFCommand_GiveWatchAdReward>().Unsubscribe(this);
    Command<PFCommand_IsWatchAdForRewardRestocked>().Unsubscribe(this);
    Command<PFCommand_WatchAdStreakRewardGive>().Unsubscribe(this);
    _timer->OnTick.RemoveAll(this);
}

// Of the tutorial's parts, only the product part leads to the past progress popup, and
// InitPastProgressReward still decides whether it may be shown.
void RewardManager::OnTutorialPartComplete(const TutorialPartCompleteEventArgs& args) {
    if (args.PartId == TutorialPartId::Product)
        InitPastProgressReward();
}

void RewardManager::OnTimerTick() {
    if (!_isWatchAdForRewardsInitialized)
        return;
    // The time is taken once, so all entries are compared with the same moment. One that ends
    // exactly now is due.
    const auto isDue = [now = DateTime::UtcNow()](const WatchAdForRewardData& entry) { return entry.EndDate <= now; };
    // Asks about one entry per tick. If two are due, the second has its turn on a later tick, once
    // the first no longer counts as due.
    if (const auto due = FirstWhere(Repositories().Reward->GetWatchAdForRewardDataList(), isDue))
        RequestCommand_IsWatchAdForRewardRestocked(due->AdPlacementName);
}

// Every give request must enter here. Calling the command directly would leave its reply without a
// request, or with the wrong one.
void RewardManager::RequestCommand_Give(GiveRequest request) {
    _waitingGiveRequests.push_back(std::move(request));
    SendNextGiveRequest();
}

void RewardManager::SendNextGiveRequest() {
    PFCommand_RewardGive& command = Command<PFCommand_RewardGive>();
    // While a request is out, nothing is sent; its reply or failure calls this again, which keeps
    // the queue moving.
    if (_waitingGiveRequests.empty() || command.State() == PFCommandRequestState::Waiting)
        return;
    // A copy, because pop_front destroys the element, and because the reply handlers empty
    // _sentGiveRequest while this one may still be in use.
    const GiveRequest request = _waitingGiveRequests.front();
    _waitingGiveRequests.pop_front();
    // Recorded before the command is called, so that even an answer arriving during the call finds
    // its request.
    _sentGiveRequest = request;
    command.Request(request.Payload, request.ForceUpdateData);
}

// Emptying _sentGiveRequest before any event is raised lets a listener ask for another reward from
// inside its callback: that request may be sent at once and recorded, and is not wiped afterwards.
void RewardManager::OnRequestSuccess_Give(const PFCommand_RewardGive::Reply& data) {
    // Without a request, the reply is to the manager of the sector that the player has just left.
    if (const auto request = std::exchange(_sentGiveRequest, std::nullopt)) {
        const std::string handler = fmt::format("OnRequestSuccess_Give_{}Reward", request->Kind);
        LogGive(request->Kind, handler);
        // A reply without data counts as a failure. Nothing is settled, so a level reward on the
        // unpaid list stays there and is sent again at a later registration.
        if (data) {
            // Comes before the success event, so listeners find the unpaid list already up to
            // date.
            SettleLevelRewards(*request);
            (*request->OnSuccess)({data->Source, data->RewardResultDataList});
        } else {
            LogGive(request->Kind, handler + ": DATA IS NULL");
            (*request->OnFail)();
        }
    }
    // Outside the check above, since a reply meant for an earlier manager also frees the command,
    // and requests queued here while it was busy would otherwise keep waiting.
    SendNextGiveRequest();
}

// The failed request is dropped, not put back in the queue. Its fail event is raised and the next
// one takes its turn.
void RewardManager::OnRequestFail_Give() {
    if (const auto request = std::exchange(_sentGiveRequest, std::nullopt)) {
        LogGive(request->Kind, fmt::format("OnRequestFail_Give_{}Reward", request->Kind));
        (*request->OnFail)();
    }
    SendNextGiveRequest();
}

void RewardManager::OnRequestSuccess_GetActiveWatchAdForRewardList(
    const PFCommand_GetActiveWatchAdForRewardList::Reply& data) {
    Log("OnRequestSuccess_GetActiveWatchAdForRewardList");
    // Lets the timer begin its search for entries that are due.
    _isWatchAdForRewardsInitialized = true;
    ZEventExtension::Raise(OnGetActiveWatchAdForRewardListSuccessEvent, this, {data->AdRewardList});
}

// The flag stays as it was, so if no list has ever arrived, the timer goes on asking for nothing
// until another request for it succeeds.
void RewardManager::OnRequestFail_GetActiveWatchAdForRewardList() {
    Log("OnRequestFail_GetActiveWatchAdForRewardList");
    ZEventExtension::Raise(OnGetActiveWatchAdForRewardListFailedEvent, this);
}

void RewardManager::OnRequestSuccess_GiveWatchAdReward(const PFCommand_GiveWatchAdReward::Reply& data) {
    Log("OnRequestSuccess_GiveWatchAdReward");
    constexpr std::string_view DATA = "AdManager: OnRequestSuccess_GiveWatchAdReward: command.Response.Data";
    if (!data)
        ZLog::Error(fmt::format("{} is NULL!", DATA), ZLogName::AdManager);
    else if (!data->IsRewardGiven)
        ZLog::Log(fmt::format("{}.IsRewardGiven is already given! ", DATA), ZLogName::AdManager);

    // Listeners get the success event only when a reward was really given. A reply that says it
    // was given before raises the same failure event as a lost connection.
    if (data && data->IsRewardGiven)
        ZEventExtension::Raise(OnGiveWatchAdRewardRequestSuccessEvent, this, {data->AdReward, data->IsRewardGiven});
    else
        ZEventExtension::Raise(OnGiveWatchAdRewardRequestFailedEvent, this);
}

void RewardManager::OnRequestFail_GiveWatchAdReward() {
    Log("OnRequestFail_GiveWatchAdReward");
    ZEventExtension::Raise(OnGiveWatchAdRewardRequestFailedEvent, this);
}

void RewardManager::OnRequestSuccess_IsWatchAdForRewardRestocked(
    const PFCommand_IsWatchAdForRewardRestocked::Reply& data) {
    Log("OnRequestSuccess_IsWatchAdForRewardRestocked");
    ZEventExtension::Raise(OnIsWatchAdForRewardRestockedSuccessEvent, this, {data->AdReward, data->IsRewardRestocked});
}

// Nothing here moves the entry's end date, so it remains due and a later tick can ask again.
void RewardManager::OnRequestFail_IsWatchAdForRewardRestocked() {
    ZEventExtension::Raise(OnIsWatchAdForRewardRestockedFailedEvent, this);
}

// The popup comes before the new balance: it first has the gems held back from display, and only
// then does SetHardCurrency bring the total that already includes them. The balance is set even
// when the streak is not complete and no popup appears.
void RewardManager::OnRequestSuccess_WatchAdStreakRewardGive(const PFCommand_WatchAdStreakRewardGive::Reply& data) {
    Log("OnRequestSuccess_WatchAdStreakRewardGive", ZLogName::Reward);
    // Serves the popup and its analytics event only; this reward is never passed to Give.
    const auto reward =
        Share(RewardDbo{RewardType::Currency, RewardSubType::HC, static_cast<double>(data->Reward->Amount)});
    ZEventExtension::Raise(OnWatchAdStreakRewardGiveSuccessEvent, this);
    ShowPopup_AdCampaignWatchAdStreakReward(reward);
    Managers().Currency->SetHardCurrency(data->TotalHCAmount);
}

void RewardManager::OnRequestFail_WatchAdStreakRewardGive() {
    Log("OnRequestFail_WatchAdStreakRewardGive", ZLogName::Reward);
    ZEventExtension::Raise(OnWatchAdStreakRewardGiveFailedEvent, this);
}

} // namespace vantrel
