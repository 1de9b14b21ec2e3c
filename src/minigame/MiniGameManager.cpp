/*
 * Runs the claw machine's sessions and pays what they win. Cash is given at once; gems are shown
 * at once but also queued in the saved record until the backend answers for them. A capture
 * gathers its gems in one entry, a chest gets its own, and one request at a time asks for the
 * oldest. A success ends the entry, a refusal takes its gems back, and other failures leave it to
 * a timer. Boost prizes wait in the same record for a booster's activation, and refills by ad or
 * gems end in events for listeners.
 */
#include "minigame/MiniGameManager.h"

#include "backend/ServiceContainer.h"
#include "backend/commands/MiniGameCommands.h"
#include "backend/service/PlayFabService.h"
#include "data/RepositoryManager.h"
#include "data/booster/BoosterRepository.h"
#include "data/minigame/MiniGameConfigRepository.h"
#include "data/minigame/MiniGameRepository.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/rewards/RewardHelper.h"
#include "economy/rewards/RewardManager.h"
#include "economy/states/StateManager.h"
#include "engine/prefs/Preferences.h"
#include "framework/log/ZEventExtension.h"
#include "framework/log/ZLog.h"
#include "framework/timer/TimerContainer.h"
#include "minigame/clawmachine/ClawMachineMiniGame.h"
#include "minigame/clawmachine/ClawMachineMiniGamePrizeDataConfig.h"
#include "minigame/popups/MiniGamePrizeRefusedPopup.h"
#include "minigame/popups/MiniGameRefillPopup.h"
#include "monetization/ads/AdManager.h"
#include "platform/backend/BackendClient.h"
#include "services/analytics/AnalyticService.h"
#include "shell/Game.h"
#include "shell/ManagerContainer.h"
#include "ui/PopupManager.h"
#include "ui/collect/CoinCollectAnimView.h"

namespace vantrel {
namespace {

constexpr std::string_view CURRENT_ID_KEY = "CurrentMiniGameId";
constexpr float REFILL_AD_REPORT_SECONDS = 5;
constexpr float BOOST_PRIZE_MINUTES = 10;
/// How often gem prizes that the backend has not answered are asked for again.
constexpr float GEM_PRIZE_RETRY_SECONDS = 3;

void Log(std::string_view text) {
    ZLog::Log(fmt::format("MiniGameManager: {}", text), ZLogName::MiniGame);
}

void LogNoData(std::string_view handler) {
    ZLog::Error(fmt::format("MiniGameManager: {}: command.Response.Data is NULL!", handler), ZLogName::MiniGame);
}

// Looked up at each use. OnBuild hands the game its record from here too, so prizes and play share
// one place.
Shared<ZMiniGameData> ClawMachineRecord() {
    return Repositories().MiniGame->GetMiniGameDbo(ClawMachineMiniGameData::ID)->MiniGameData;
}

ClawMachineMiniGamePrizeData& Prizes() {
    return *ClawMachineRecord().As<ClawMachineMiniGameData>()->PrizeData;
}

/// The gems that wait in the claw machine's record for the backend to grant them, asked for one at a time, since
/// requests that overlapped would share one reply. It outlasts the manager.
class GemPrizes {
public:
    static GemPrizes& Instance() { return App().Store<GemPrizes>(); }

    /// To the capture under way, which is asked for once it has ended.
    void AddToCapture(MiniGameRewardSize size, int gems) {
        // The first gem prize of a capture opens an entry and later ones find it by its id. Two
        // small gems and a large one thus end as one entry with the counts 2, 0 and 1.
        if (!Find(_captureCallId))
            _captureCallId = Add({.Type = MiniGameRewardRequestType::Default}).CallId;
        // The list shares ownership of the entry, so the reference stays valid after the temporary
        // pointer from Find is gone.
        WaitingGemPrize& capture = *Find(_captureCallId);
        // The conditional yields the counter itself, not a copy, so the increment lands in the
        // entry. Whatever is neither Small nor Medium counts as large.
        ++(size == MiniGameRewardSize::Small    ? capture.HCSmallCount
           : size == MiniGameRewardSize::Medium ? capture.HCMediumCount
                                                : capture.HCLargeCount);
        // The sum is kept so that a refusal can take back exactly what the player was shown.
        capture.Gems += gems;
        Repositories().MiniGame->Save();
    }

    void EndCapture() {
        // Must be cleared before SendNext, which holds back an entry that carries the capture's
        // id. A capture without gems has no entry, and the call then just moves on to whatever
        // else waits.
        _captureCallId.clear();
        SendNext();
    }

    // Index is the place of the drawn amount in its list. The entry goes to the back of the queue,
    // so it may have to wait for older ones even though SendNext follows at once.
    void AddChest(int index, int gems) {
        Add({.Type = MiniGameRewardRequestType::MiniChest, .Index = index, .Gems = gems});
        Repositories().MiniGame->Save();
        SendNext();
    }

    /// Asks for the oldest, unless an answer is awaited or the backend can't be reached.
    void SendNext() {
        PFCommand_MiniGameGiveReward& command = Command<PFCommand_MiniGameGiveReward>();
        const auto& waiting = Prizes().WaitingGemPrizeList;
        // Only the front entry is considered, so a capture still open there also holds back the
        // chests behind it. That keeps the order and prevents a capture from being sent with half
        // its counts.
        if (!waiting || waiting->empty() || waiting->front()->CallId == _captureCallId ||
            command.State() == PFCommandRequestState::Waiting || !Services().PlayFab->CheckAllowRequest())
            return;
        const WaitingGemPrize& prize = *waiting->front();
        // Noted before the request goes out, because TakeAsked has only this id to tell which
        // entry an answer belongs to.
        _askedCallId = prize.CallId;
        Log("RequestCommand_MiniGameGiveReward:");
        // The entry's own id goes along and stays the same at each repeat, unlike an id made per
        // request.
        command.Request(RequestFor(prize), true, prize.CallId);
    }

    /// The one that was asked for, which has been answered and waits no longer; empty when it is not known.
    Shared<WaitingGemPrize> TakeAsked() {
        // The exchange forgets the id as it reads it, so a second call without a new request finds
        // nothing and cannot remove another entry.
        Shared<WaitingGemPrize> asked = Find(std::exchange(_askedCallId, {}));
        auto& waiting = Prizes().WaitingGemPrizeList;
        if (!asked || !waiting)
            return asked;
        // The local pointer keeps the entry alive after its removal, as the caller may still need
        // its gems and type.
        std::erase(*waiting, asked);
        // An emptied list is dropped altogether; Add creates it again when the next prize comes.
        if (waiting->empty())
            waiting.reset();
        Repositories().MiniGame->Save();
        return asked;
    }

private:
    // Gives the entry its id and creates the list if there is none. It does not save: callers do
    // so once they have filled the entry in.
    static WaitingGemPrize& Add(WaitingGemPrize prize) {
        prize.CallId = BackendClient::NewCallId();
        auto& waiting = Prizes().WaitingGemPrizeList;
        if (!waiting)
            waiting.emplace();
        return *waiting->emplace_back(Share(std::move(prize)));
    }

    static Shared<WaitingGemPrize> Find(std::string_view callId) {
        const auto& waiting = Prizes().WaitingGemPrizeList;
        // A cleared id must match nothing, since an empty one stands for no open capture or no
        // request.
        if (callId.empty() || !waiting)
            return {};
        return FirstWhere(*waiting, [callId](const WaitingGemPrize& prize) { return prize.CallId == callId; });
    }

    // The sum of gems is not sent. A chest is described by the index of its amount, a capture by
    // how many gems of each size it held.
    static MiniGameRewardRequestData RequestFor(const WaitingGemPrize& prize) {
        const std::string id(ClawMachineMiniGameData::ID);
        if (prize.Type == MiniGameRewardRequestType::MiniChest)
            return MiniGamePrizeRewardRequestData{.Id = id, .Index = prize.Index};
        return MiniGameGemRewardRequestData{.Id = id,
                                            .HCSmallCount = prize.HCSmallCount,
                                            .HCMediumCount = prize.HCMediumCount,
                                            .HCLargeCount = prize.HCLargeCount};
    }

    std::string _captureCallId; ///< Of the one that its capture still adds to.
    // Emptied by TakeAsked. After a failure that is no refusal it stays, until SendNext sets it
    // for the repeat.
    std::string _askedCallId;
};

bool IsCurrency(const auto& reward, RewardSubType currency) {
    return reward.Type == RewardType::Currency && reward.SubType == currency;
}

void GiveCash(double seconds) {
    Managers().Reward->Give(*RewardHelper::CreateRewardDbo(RewardType::Currency, RewardSubType::SC, seconds), false);
}

// The batch id goes together with the prizes it covered, so that prizes won later do not run under
// the id of a batch already settled.
void ClearWaitingPrizes() {
    Prizes().WaitingPrizeItemDataList.reset();
    Prizes().WaitingBatchId.reset();
    Repositories().MiniGame->Save();
}

void ReportRefillAd() {
    if (Managers().Ad->AllowRequestCommand_IncreaseAdCount())
        Managers().Ad->RequestCommand_IncreaseAdCount(AdPlacementName::MINI_GAME_REFILL_TICKET_AD);
}

} // namespace

void MiniGameManager::OnBuild() {
    const MiniGameConfigRepository& configs = *Repositories().MiniGameConfig;
    _miniGameRewardConfigDbo = configs.GetMiniGameRewardConfigDbo();
    _clawMachineMiniGameConfigDbo = configs.GetMiniGameConfigDbo(ClawMachineMiniGameData::ID);

    // The game must have its data before it is registered, as registering makes it available to be
    // started.
    const auto clawMachine = Share<ClawMachineMiniGame>();
    clawMachine->SetData(ClawMachineRecord());
    RegisterMiniGame(clawMachine);
}

// OnRegister attaches handlers to both timers, so they have to exist before it runs.
void MiniGameManager::OnBegin() {
    _refillAdTimer = TimerContainer::Instance().CreateTimer("MiniGameManager_RefillAd");
    _gemPrizeTimer = TimerContainer::Instance().CreateTimer("MiniGameManager_GemPrizes");
    _gemPrizeTimer->StartTimer(GEM_PRIZE_RETRY_SECONDS, GEM_PRIZE_RETRY_SECONDS, true);
}

void MiniGameManager::OnRegister() {
    Command<PFCommand_MiniGameGiveReward>().Subscribe(this, &MiniGameManager::OnRequestSuccess_MiniGameGiveReward,
                                                      &MiniGameManager::OnRequestFail_MiniGameGiveReward);
    Command<PFCommand_MiniGameRefillTicketsWithHC>().Subscribe(
        this, &MiniGameManager::OnRequestSuccess_MiniGameRefillTicketsWithHC,
        &MiniGameManager::OnRequestFail_MiniGameRefillTicketsWithHC);
    _refillAdTimer->OnStop.Add(this, [] { ReportRefillAd(); });
    _gemPrizeTimer->OnTick.Add(this, [] { GemPrizes::Instance().SendNext(); });
    Game::Instance().OnGameExitEvent.Add(this, &MiniGameManager::OnGameExit);
    // Prizes left waiting from before need not wait for the first tick. This comes after the
    // subscriptions, so that the answer finds its handlers.
    GemPrizes::Instance().SendNext();
}

void MiniGameManager::OnEnd() {
    // Has to precede the removal of the OnStop handler below, which is what reports a watched
    // refill ad.
    StopRefillAdTimer();
    Command<PFCommand_MiniGameGiveReward>().Unsubscribe(this);
    Command<PFCommand_MiniGameRefillTicketsWithHC>().Unsubscribe(this);
    _refillAdTimer->OnStop.RemoveAll(this);
    _gemPrizeTimer->OnTick.RemoveAll(this);
    _gemPrizeTimer->StopTimer(false);
    Game::Instance().OnGameExitEvent.RemoveAll(this);
}

std::string MiniGameManager::CurrentMiniGameId() {
    return Prefs().GetString(CURRENT_ID_KEY);
}

void MiniGameManager::OnStartMiniGame(std::string_view id) {
    // Checked before anything changes, so a refused start leaves the current game, the stored id
    // and the state as they were.
    if (!Services().PlayFab->CheckAllowRequest()) {
        PopupManager::ShowDefault(PopupName::NoInternetPopup);
        return;
    }
    // Comes first, because the lines below act on CurrentMiniGame().
    SetMiniGame(GetMiniGame(id));
    Prefs().SetString(CURRENT_ID_KEY, CurrentMiniGame()->GetId());
    CurrentMiniGame()->StartGame();
    Managers().State->ChangeState(GameState::MiniGame);
}

void MiniGameManager::OnStopMiniGame() {
    // Even without a current game, the state returns to the main game and the stored id is
    // emptied.
    if (CurrentMiniGame()) {
        CurrentMiniGame()->SaveData();
        CurrentMiniGame()->CompleteGame();
    }
    Repositories().MiniGame->Save();
    Managers().State->ChangeState(GameState::MainGame);
    Prefs().SetString(CURRENT_ID_KEY, "");
}

void MiniGameManager::OnGameExit() {
    // The state is checked as well because OnStopMiniGame does not itself unset the current game,
    // whose data it has already saved.
    if (StateManager::CurrentGameState() == GameState::MiniGame && CurrentMiniGame())
        CurrentMiniGame()->SaveData();
    StopRefillAdTimer();
}

// Prizes.

void MiniGameManager::RefreshScoreBoard(ScoreboardItemType type) const {
    OnPrizeItemCollectAnimCompletedEvent({.ScoreboardItemType = type});
}

// Needs a current game, since it sends that game's id.
void MiniGameManager::RequestCommand_MiniGameTicketCountDecrease() const {
    Command<PFCommand_MiniGameTicketCountDecrease>().Request({.Id = CurrentMiniGame()->GetId()});
}

void MiniGameManager::GiveSCReward(const MiniGameRewardData& reward) const {
    GiveCash(MiniGameRewardHelper::CalculateSCValue(reward.Size, reward.Amount));
}

void MiniGameManager::GiveHCReward(MiniGameRewardSize size, int gems) const {
    Managers().Currency->IncreaseHardCurrency(gems);
    GemPrizes::Instance().AddToCapture(size, gems);
}

void MiniGameManager::SendHCRewards() const {
    GemPrizes::Instance().EndCapture();
}

// Draws one amount per configured row and keeps its index, from which both GetMiniChestAmount and
// the backend request work. For a row with four amounts the index is between 0 and 3.
std::vector<MiniChestRewardData> MiniGameManager::CreateRandomMiniChestRewardData() const {
    std::vector<MiniChestRewardData> rewards;
    for (const auto& row : ClawMachineMiniGamePrizeDataConfig::Instance().MiniChestRewardItemDataList)
        rewards.push_back({row.Type, row.SubType, App().Random().Range(0, static_cast<int>(row.AmountList.size()))});
    return rewards;
}

// Rewards other than the two currencies are passed over. Each gem reward becomes a queue entry of
// its own, so a chest with two of them leads to two requests, one after the other.
void MiniGameManager::GiveMiniChestRewards(const std::vector<MiniChestRewardData>& rewards) const {
    for (const MiniChestRewardData& reward : rewards) {
        if (IsCurrency(reward, RewardSubType::SC))
            GiveCash(ClawMachineMiniGamePrizeDataConfig::Instance().GetMiniChestAmount(reward));
        else if (IsCurrency(reward, RewardSubType::HC))
            GiveMiniChestHCReward(reward);
    }
}

void MiniGameManager::GiveMiniChestHCReward(const MiniChestRewardData& reward) const {
    const int gems = ClawMachineMiniGamePrizeDataConfig::Instance().GetMiniChestAmount(reward);
    Managers().Currency->IncreaseHardCurrency(gems);
    // The same amount that was just shown is stored with the entry, so a refusal takes back no
    // more and no less.
    GemPrizes::Instance().AddChest(reward.Index, gems);
}

void MiniGameManager::OnRequestSuccess_MiniGameGiveReward(const PFCommand_MiniGameGiveReward::Reply& data) {
    Log("OnRequestSuccess_MiniGameGiveReward");
    // Taken off the queue even if the reply has no data: the request succeeded, and a repeat would
    // ask for a settled prize.
    GemPrizes::Instance().TakeAsked();
    if (data) {
        // The backend's total replaces the local balance instead of being added to it, since the
        // gems were already shown when they were won.
        Managers().Currency->SetHardCurrency(data->TotalHCAmount);
        ZEventExtension::Raise(OnMiniGameGiveRewardsSuccessEvent, this, {.HCAmount = data->TotalHCReward});
    } else {
        LogNoData("OnRequestSuccess_MiniGameGiveReward");
        Managers().Currency->RefreshHardCurrency();
    }
    // Tries the next prize without waiting for the timer's tick.
    GemPrizes::Instance().SendNext();
}

void MiniGameManager::OnRequestFail_MiniGameGiveReward(const OnCommandRequestFailEventArgs& e) {
    Log("OnRequestFail_MiniGameGiveReward");
    // Only a refusal is the last word: otherwise the prize waits, to be asked for again under its id.
    if (e.Error.Code == BackendErrorCode::InvalidParams) {
        // Null when the entry asked for is no longer known, in which case there is no amount to
        // take back and nothing to tell.
        if (const Shared<WaitingGemPrize> prize = GemPrizes::Instance().TakeAsked())
            TellRefused(*prize);
        // Only a refusal moves on at once. After other failures the same entry is still in front,
        // and the timer spaces out the repeats.
        GemPrizes::Instance().SendNext();
    }
    ZEventExtension::Raise(OnMiniGameGiveRewardsFailedEvent, this);
}

void MiniGameManager::TellRefused(const WaitingGemPrize& prize) {
    Managers().Currency->DecreaseHardCurrency(prize.Gems);
    // Another device may have changed it meanwhile.
    Managers().Currency->RefreshHardCurrency();
    // Default is the type that AddToCapture gives its entries; chests carry MiniChest. The popup
    // reads, for example, "the 1 gem of a chest" or "the 5 gems of a grab".
    const bool isGrab = prize.Type == MiniGameRewardRequestType::Default;
    PopupManager::ShowDefault(PopupName::MiniGamePrizeRefusedPopup,
                              MiniGamePrizeRefusedPopupData{.Prize = fmt::format("the {} {} of a {}", prize.Gems,
                                                                                 prize.Gems == 1 ? "gem" : "gems",
                                                                                 isGrab ? "grab" : "chest")});
}

void MiniGameManager::GiveWaitingRewards() {
    const int count = Prizes().WaitingPrizeCount();
    // The flag keeps a second call from using the same prizes again while the first answer is
    // still awaited.
    if (count == 0 || _areWaitingRewardsSent)
        return;
    BoosterManager& boosters = *Managers().Booster;
    const Shared<BoosterConfigDbo> definition = boosters.GetBoosterDefinition(
        BoosterCategory::AdCampaign, BoosterType::Cash_Multiplier, "2", BOOST_PRIZE_MINUTES);
    // Without a definition for this length the prizes cannot become a booster, so they are dropped
    // instead of being tried at every call.
    if (!definition)
        return ClearWaitingPrizes();

    // Flag and handler are set before Use, so that an answer arriving during the call is not
    // missed. Three waiting prizes make a single call with a count of 3.
    _areWaitingRewardsSent = true;
    boosters.OnBoosterActivatedEvent.Add(this, &MiniGameManager::OnWaitingRewardsAnswered);
    boosters.Use(definition->Id, count, Prizes().WaitingBatchId);
}

void MiniGameManager::OnWaitingRewardsAnswered(const BoosterActivatedEventArgs& e) {
    // Lowered on failure too, or the prizes could not be asked for again. They then stay in the
    // record with their batch id.
    _areWaitingRewardsSent = false;
    Managers().Booster->OnBoosterActivatedEvent.RemoveAll(this);
    if (e.IsSuccess)
        ClearWaitingPrizes();
}

// Refills and skips.

void MiniGameManager::ShowRefillPopup() const {
    // One configured count serves both ways of paying, so the ad and the gems buy the same number
    // of claws.
    const int claws = _clawMachineMiniGameConfigDbo->RefillTicketWithHCCount;
    PopupManager::ShowDefault(
        PopupName::MiniGameRefillPopup,
        MiniGameRefillPopupData{.TitleData =
                                    fmt::format("Watch Ad to get \n <color=#3AFF29>REFILL</color> prize pool \n"
                                                "and get <color=#3AFF29>+{} CLAWS</color>",
                                                claws),
                                .GemAmount = _clawMachineMiniGameConfigDbo->RefillTicketsWithHCPrice,
                                .ClawAmountWithAd = claws,
                                .ClawAmountWithGem = claws});
}

void MiniGameManager::ShowRefillRewardedAd() {
    // Reset at each showing, or an ad watched earlier would hide the failure of this one. The
    // success callback sets it, and onClosed reads it to tell a watched ad from one that was
    // broken off.
    _isRefillAdWatched = false;
    // A watched video closes too.
    const auto onClosed = [this] {
        if (!_isRefillAdWatched)
            OnMiniGameRefillTicketsWithAdFailedEvent();
    };
    Managers().Ad->ShowRewardedAd(AdPlacementName::MINI_GAME_REFILL_TICKET_AD,
                                  Callback(this, &MiniGameManager::OnRefillRewardedAdSuccess),
                                  Callback(this, onClosed));
}

void MiniGameManager::OnRefillRewardedAdSuccess() {
    _isRefillAdWatched = true;
    // The report to the ad manager hangs on this timer's OnStop, while the claws are announced
    // right away by the event below.
    _refillAdTimer->StartTimer(REFILL_AD_REPORT_SECONDS, REFILL_AD_REPORT_SECONDS, false);
    OnMiniGameRefillTicketsWithAdSuccessEvent();
}

void MiniGameManager::StopRefillAdTimer() {
    // Only a running timer stands for an ad not yet reported; stopping an idle one must not lead
    // to another report.
    if (_refillAdTimer->IsWorking())
        _refillAdTimer->StopTimer(true);
}

void MiniGameManager::RequestCommand_MiniGameRefillTicketsWithHC(const std::string& miniGameId) const {
    Command<PFCommand_MiniGameRefillTicketsWithHC>().Request({.Id = miniGameId}, true);
}

// A reply can arrive and still decline the purchase. No data raises the failed event, IsSuccess
// the success event and analytics, and anything else the event for too few gems, with the price as
// the amount required.
void MiniGameManager::OnRequestSuccess_MiniGameRefillTicketsWithHC(
    const PFCommand_MiniGameRefillTicketsWithHC::Reply& data) {
    Log("OnRequestSuccess_MiniGameRefillTicketsWithHC:");
    const int price = _clawMachineMiniGameConfigDbo->RefillTicketsWithHCPrice;
    if (!data) {
        LogNoData("OnRequestSuccess_MiniGameRefillTicketsWithHC");
        // The refill popup holds all its buttons, its close too, until it hears of an end.
        ZEventExtension::Raise(OnMiniGameRefillTicketsWithHCFailedEvent, this);
    } else if (data->IsSuccess) {
        ZEventExtension::Raise(OnMiniGameRefillTicketsWithHCSuccessEvent, this);
        Analytics().Firebase->MiniGameClawWithHC({.Gem_Price = price});
    } else {
        Log("OnRequestSuccess_MiniGameRefillTicketsWithHC: command.Response.Data.IsSuccess is not Success! ");
        ZEventExtension::Raise(OnMiniGameRefillTicketsWithHCNotEnoughEvent, this, {.RequiredHC = price});
    }
}

void MiniGameManager::OnRequestFail_MiniGameRefillTicketsWithHC() {
    Log("OnRequestFail_MiniGameRefillTicketsWithHC");
    // It may be only the reply that was lost.
    Managers().Currency->RefreshHardCurrency();
    ZEventExtension::Raise(OnMiniGameRefillTicketsWithHCFailedEvent, this);
}

// Only a watched ad has an effect here: no close callback is given, so breaking it off raises no
// event from this class.
void MiniGameManager::SkipPrizeTimerWith_Ad() {
    Log("SkipPrizeTimerWith_Ad");
    Managers().Ad->ShowRewardedAd(AdPlacementName::MINI_GAME_PRIZE_RESET_AD,
                                  Callback(this, &MiniGameManager::SkipPrizeTimer), {});
}

} // namespace vantrel
