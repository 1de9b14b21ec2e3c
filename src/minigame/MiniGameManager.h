#pragma once

#include "data/minigame/MiniGameData.h"
#include "engine/core/Event.h"
#include "minigame/framework/ZMiniGameManager.h"
#include "shell/scoreboard/ScoreboardItemType.h"

namespace vantrel {

class ZTimer;
struct BoosterActivatedEventArgs;
struct CoinCollectAnimationFinishedEventArgs;
struct OnCommandRequestFailEventArgs;
struct WaitingGemPrize;
struct MiniGameConfigDbo;
struct MiniGameRewardConfigDbo;
struct PFCommand_MiniGameGiveRewardResponseData;
struct PFCommand_MiniGameRefillTicketsWithHCResponseData;

struct MiniGameGiveRewardsSuccessEventArgs {
    int HCAmount = 0; ///< The gems that were granted.
};

struct MiniGameRefillTicketsWithHCNotEnoughEventArgs {
    int RequiredHC = 0;
};

/// Starts and stops the claw machine, pays its prizes, and sells its refills and skips.
class MiniGameManager final : public ZMiniGameManager {
public:
    Event<MiniGameGiveRewardsSuccessEventArgs> OnMiniGameGiveRewardsSuccessEvent;
    Event<> OnMiniGameGiveRewardsFailedEvent;
    /// A prize has reached its counter on the scoreboard.
    Event<CoinCollectAnimationFinishedEventArgs> OnPrizeItemCollectAnimCompletedEvent;
    Event<> OnSkipPrizeTimerWithAdSuccessEvent;
    Event<> OnMiniGameRefillTicketsWithAdSuccessEvent;
    Event<> OnMiniGameRefillTicketsWithAdFailedEvent;
    Event<> OnMiniGameRefillTicketsWithHCSuccessEvent;
    Event<> OnMiniGameRefillTicketsWithHCFailedEvent;
    Event<MiniGameRefillTicketsWithHCNotEnoughEventArgs> OnMiniGameRefillTicketsWithHCNotEnoughEvent;

    /// Empty while none runs.
    static std::string CurrentMiniGameId();
    const vantrel::MiniGameRewardConfigDbo& MiniGameRewardConfigDbo() const { return *_miniGameRewardConfigDbo; }
    const MiniGameConfigDbo& ClawMachineMiniGameConfigDbo() const { return *_clawMachineMiniGameConfigDbo; }

    void RefreshScoreBoard(ScoreboardItemType type) const;
    /// Tells the backend of a claw used: it pays a grab's gems, and the chests and boosts that grabs fill, only
    /// against the claws that it was told of.
    void RequestCommand_MiniGameTicketCountDecrease() const;
    void GiveSCReward(const MiniGameRewardData& reward) const;
    /// Shows a gem prize's gems at once, and keeps them, with the device's progress, for the backend to grant with the
    /// others of their capture.
    void GiveHCReward(MiniGameRewardSize size, int gems) const;
    /// Asks the backend for the gems of the capture that has ended. They wait until it answers, across restarts too:
    /// a refusal sets them back, and says so.
    void SendHCRewards() const;
    std::vector<MiniChestRewardData> CreateRandomMiniChestRewardData() const;
    void GiveMiniChestRewards(const std::vector<MiniChestRewardData>& rewards) const;
    /// Like a gem prize of its own.
    void GiveMiniChestHCReward(const MiniChestRewardData& reward) const;
    /// Turns the boost prizes that wait into a booster. They wait on until the backend has confirmed it.
    void GiveWaitingRewards();

    void ShowRefillPopup() const;
    void ShowRefillRewardedAd();
    void OnRefillRewardedAdSuccess();
    void RequestCommand_MiniGameRefillTicketsWithHC(const std::string& miniGameId) const;
    void SkipPrizeTimerWith_Ad();
    void SkipPrizeTimer() const { OnSkipPrizeTimerWithAdSuccessEvent(); }

private:
    void OnBuild() override;
    void OnBegin() override;
    void OnRegister() override;
    void OnEnd() override;
    void OnStartMiniGame(std::string_view id) override;
    void OnStopMiniGame() override;
    void OnGameExit();

    void OnRequestSuccess_MiniGameGiveReward(const Shared<PFCommand_MiniGameGiveRewardResponseData>& data);
    void OnRequestFail_MiniGameGiveReward(const OnCommandRequestFailEventArgs& e);
    static void TellRefused(const WaitingGemPrize& prize);
    void OnWaitingRewardsAnswered(const BoosterActivatedEventArgs& e);

    void StopRefillAdTimer();
    void
    OnRequestSuccess_MiniGameRefillTicketsWithHC(const Shared<PFCommand_MiniGameRefillTicketsWithHCResponseData>& data);
    void OnRequestFail_MiniGameRefillTicketsWithHC();

    Shared<vantrel::MiniGameRewardConfigDbo> _miniGameRewardConfigDbo;
    Shared<MiniGameConfigDbo> _clawMachineMiniGameConfigDbo;
    Shared<ZTimer> _refillAdTimer; ///< Runs from a refill's ad until that is reported.
    Shared<ZTimer> _gemPrizeTimer;
    bool _isRefillAdWatched = false;
    bool _areWaitingRewardsSent = false;
};

} // namespace vantrel
