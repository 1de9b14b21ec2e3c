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
#include "minigame/popups/MiniGameRefillPopup.h"
#include "monetization/ads/AdManager.h"
#include "services/analytics/AnalyticService.h"
#include "shell/Game.h"
#include "shell/ManagerContainer.h"
#include "ui/PopupManager.h"
#include "ui/collect/CoinCollectAnimView.h"

#include <deque>

namespace vantrel {
namespace {

constexpr std::string_view CURRENT_ID_KEY = "CurrentMiniGameId";
constexpr float REFILL_AD_REPORT_SECONDS = 5;
constexpr float BOOST_PRIZE_MINUTES = 10;

void Log(std::string_view text) {
    ZLog::Log(fmt::format("MiniGameManager: {}", text), ZLogName::MiniGame);
}

void LogNoData(std::string_view handler) {
    ZLog::Error(fmt::format("MiniGameManager: {}: command.Response.Data is NULL!", handler), ZLogName::MiniGame);
}

/// Requests that overlapped would share one reply, so they take turns. The line outlasts the manager.
class GemRequests {
public:
    static GemRequests& Instance() { return App().Store<GemRequests>(); }

    void Add(MiniGameRewardRequestData request) {
        _waiting.push_back(std::move(request));
        SendNext();
    }

    void SendNext() {
        if (!_waiting.empty() && Command<PFCommand_MiniGameGiveReward>().State() != PFCommandRequestState::Waiting)
            SendFirst();
    }

    /// For a quit, after which no reply is heard anyway.
    void SendAll() {
        while (!_waiting.empty())
            SendFirst();
    }

private:
    void SendFirst() {
        const MiniGameRewardRequestData request = std::move(_waiting.front());
        _waiting.pop_front();
        Log("RequestCommand_MiniGameGiveReward:");
        Command<PFCommand_MiniGameGiveReward>().Request(request, true);
    }

    std::deque<MiniGameRewardRequestData> _waiting;
};

bool IsCurrency(const auto& reward, RewardSubType currency) {
    return reward.Type == RewardType::Currency && reward.SubType == currency;
}

void GiveCash(double seconds) {
    Managers().Reward->Give(*RewardHelper::CreateRewardDbo(RewardType::Currency, RewardSubType::SC, seconds), false);
}

Shared<ZMiniGameData> ClawMachineRecord() {
    return Repositories().MiniGame->GetMiniGameDbo(ClawMachineMiniGameData::ID)->MiniGameData;
}

ClawMachineMiniGamePrizeData& Prizes() {
    return *ClawMachineRecord().As<ClawMachineMiniGameData>()->PrizeData;
}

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

    const auto clawMachine = Share<ClawMachineMiniGame>();
    clawMachine->SetData(ClawMachineRecord());
    RegisterMiniGame(clawMachine);
}

void MiniGameManager::OnBegin() {
    _refillAdTimer = TimerContainer::Instance().CreateTimer("MiniGameManager_RefillAd");
}

void MiniGameManager::OnRegister() {
    Command<PFCommand_MiniGameGiveReward>().Subscribe(this, &MiniGameManager::OnRequestSuccess_MiniGameGiveReward,
                                                      &MiniGameManager::OnRequestFail_MiniGameGiveReward);
    Command<PFCommand_MiniGameRefillTicketsWithHC>().Subscribe(
        this, &MiniGameManager::OnRequestSuccess_MiniGameRefillTicketsWithHC,
        &MiniGameManager::OnRequestFail_MiniGameRefillTicketsWithHC);
    _refillAdTimer->OnStop.Add(this, [] { ReportRefillAd(); });
    Game::Instance().OnGameExitEvent.Add(this, &MiniGameManager::OnGameExit);
    GemRequests::Instance().SendNext();
}

void MiniGameManager::OnEnd() {
    StopRefillAdTimer();
    Command<PFCommand_MiniGameGiveReward>().Unsubscribe(this);
    Command<PFCommand_MiniGameRefillTicketsWithHC>().Unsubscribe(this);
    _refillAdTimer->OnStop.RemoveAll(this);
    Game::Instance().OnGameExitEvent.RemoveAll(this);
}

std::string MiniGameManager::CurrentMiniGameId() {
    return Prefs().GetString(CURRENT_ID_KEY);
}

void MiniGameManager::OnStartMiniGame(std::string_view id) {
    if (!Services().PlayFab->CheckAllowRequest()) {
        PopupManager::ShowDefault(PopupName::NoInternetPopup);
        return;
    }
    SetMiniGame(GetMiniGame(id));
    Prefs().SetString(CURRENT_ID_KEY, CurrentMiniGame()->GetId());
    CurrentMiniGame()->StartGame();
    Managers().State->ChangeState(GameState::MiniGame);
}

void MiniGameManager::OnStopMiniGame() {
    if (CurrentMiniGame()) {
        CurrentMiniGame()->SaveData();
        CurrentMiniGame()->CompleteGame();
    }
    Repositories().MiniGame->Save();
    Managers().State->ChangeState(GameState::MainGame);
    Prefs().SetString(CURRENT_ID_KEY, "");
}

void MiniGameManager::OnGameExit(const GameExitEventArgs& e) {
    if (StateManager::CurrentGameState() == GameState::MiniGame && CurrentMiniGame())
        CurrentMiniGame()->SaveData();
    StopRefillAdTimer();
    if (e.IsQuit)
        GemRequests::Instance().SendAll();
}

// Prizes.

void MiniGameManager::RefreshScoreBoard(ScoreboardItemType type) const {
    OnPrizeItemCollectAnimCompletedEvent({.ScoreboardItemType = type});
}

void MiniGameManager::RequestCommand_MiniGameTicketCountDecrease() const {
    Command<PFCommand_MiniGameTicketCountDecrease>().Request({.Id = CurrentMiniGame()->GetId()});
}

void MiniGameManager::GiveSCReward(const MiniGameRewardData& reward) const {
    GiveCash(MiniGameRewardHelper::CalculateSCValue(reward.Size, reward.Amount));
}

void MiniGameManager::GiveHCRewards(const std::vector<MiniGameRewardData>& rewards) const {
    const auto count = [&rewards](MiniGameRewardSize size) {
        return static_cast<int>(std::ranges::count_if(rewards, [size](const MiniGameRewardData& reward) {
            return IsCurrency(reward, RewardSubType::HC) && reward.Size == size;
        }));
    };
    const MiniGameGemRewardRequestData request{.Id = CurrentMiniGame()->GetId(),
                                               .HCSmallCount = count(MiniGameRewardSize::Small),
                                               .HCMediumCount = count(MiniGameRewardSize::Medium),
                                               .HCLargeCount = count(MiniGameRewardSize::Large)};
    if (request.HCSmallCount + request.HCMediumCount + request.HCLargeCount > 0)
        GemRequests::Instance().Add(request);
}

std::vector<MiniChestRewardData> MiniGameManager::CreateRandomMiniChestRewardData() const {
    std::vector<MiniChestRewardData> rewards;
    for (const auto& row : ClawMachineMiniGamePrizeDataConfig::Instance().MiniChestRewardItemDataList)
        rewards.push_back({row.Type, row.SubType, App().Random().Range(0, static_cast<int>(row.AmountList.size()))});
    return rewards;
}

void MiniGameManager::GiveMiniChestRewards(const std::vector<MiniChestRewardData>& rewards) const {
    for (const MiniChestRewardData& reward : rewards) {
        if (IsCurrency(reward, RewardSubType::SC))
            GiveCash(ClawMachineMiniGamePrizeDataConfig::Instance().GetMiniChestAmount(reward));
        else if (IsCurrency(reward, RewardSubType::HC))
            GemRequests::Instance().Add(
                MiniGamePrizeRewardRequestData{.Id = CurrentMiniGame()->GetId(), .Index = reward.Index});
    }
}

void MiniGameManager::OnRequestSuccess_MiniGameGiveReward(const PFCommand_MiniGameGiveReward::Reply& data) {
    Log("OnRequestSuccess_MiniGameGiveReward");
    if (data) {
        Managers().Currency->SetHardCurrency(data->TotalHCAmount);
        ZEventExtension::Raise(OnMiniGameGiveRewardsSuccessEvent, this, {.HCAmount = data->TotalHCReward});
    } else {
        LogNoData("OnRequestSuccess_MiniGameGiveReward");
    }
    GemRequests::Instance().SendNext();
}

void MiniGameManager::OnRequestFail_MiniGameGiveReward() {
    Log("OnRequestFail_MiniGameGiveReward");
    ZEventExtension::Raise(OnMiniGameGiveRewardsFailedEvent, this);
    GemRequests::Instance().SendNext();
}

void MiniGameManager::GiveWaitingRewards() {
    const int count = Prizes().WaitingPrizeCount();
    if (count == 0 || _areWaitingRewardsSent)
        return;
    BoosterManager& boosters = *Managers().Booster;
    const Shared<BoosterConfigDbo> definition = boosters.GetBoosterDefinition(
        BoosterCategory::AdCampaign, BoosterType::Cash_Multiplier, "2", BOOST_PRIZE_MINUTES);
    if (!definition)
        return ClearWaitingPrizes();

    _areWaitingRewardsSent = true;
    boosters.OnBoosterActivatedEvent.Add(this, &MiniGameManager::OnWaitingRewardsAnswered);
    boosters.Use(definition->Id, count, Prizes().WaitingBatchId);
}

void MiniGameManager::OnWaitingRewardsAnswered(const BoosterActivatedEventArgs& e) {
    _areWaitingRewardsSent = false;
    Managers().Booster->OnBoosterActivatedEvent.RemoveAll(this);
    if (e.IsSuccess)
        ClearWaitingPrizes();
}

// Refills and skips.

void MiniGameManager::ShowRefillPopup() const {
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
    _refillAdTimer->StartTimer(REFILL_AD_REPORT_SECONDS, REFILL_AD_REPORT_SECONDS, false);
    OnMiniGameRefillTicketsWithAdSuccessEvent();
}

void MiniGameManager::StopRefillAdTimer() {
    if (_refillAdTimer->IsWorking())
        _refillAdTimer->StopTimer(true);
}

void MiniGameManager::RequestCommand_MiniGameRefillTicketsWithHC(const std::string& miniGameId) const {
    Command<PFCommand_MiniGameRefillTicketsWithHC>().Request({.Id = miniGameId}, true);
}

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

void MiniGameManager::SkipPrizeTimerWith_Ad() {
    Log("SkipPrizeTimerWith_Ad");
    Managers().Ad->ShowRewardedAd(AdPlacementName::MINI_GAME_PRIZE_RESET_AD,
                                  Callback(this, &MiniGameManager::SkipPrizeTimer), {});
}

} // namespace vantrel
