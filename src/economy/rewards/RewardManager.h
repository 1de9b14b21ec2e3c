#pragma once

#include "data/ads/AdPlacementName.h"
#include "data/tutorial/TutorialPartId.h"
#include "economy/rewards/RewardResultData.h"
#include "engine/core/Event.h"
#include "framework/lifecycle/ZManager.h"

namespace vantrel {

class ZTimer;
struct PFWatchAdForRewardData;

struct RewardManagerGiveSuccessEventArgs {
    RewardSource Source{};
    SharedList<RewardResultData> RewardResultDataList;
};

struct GetActiveWatchAdForRewardListSuccessEventArgs {
    SharedList<PFWatchAdForRewardData> AdRewardList;
};

struct GiveWatchAdRewardRequestSuccessEventArgs {
    Shared<PFWatchAdForRewardData> AdReward;
    bool IsRewardGiven = false;
};

struct IsWatchAdForRewardRestockedSuccessEventArgs {
    Shared<PFWatchAdForRewardData> AdReward;
    bool IsWatchAdForRewardRestocked = false;
};

/// Hands rewards to the player, and asks the backend for those that it keeps count of.
class RewardManager final : public ZManager {
public:
    Event<RewardManagerGiveSuccessEventArgs> OnGiveBaseStationRewardSuccessEvent;
    Event<> OnGiveBaseStationRewardFailEvent;
    Event<RewardManagerGiveSuccessEventArgs> OnGiveTutorialRewardSuccessEvent;
    Event<> OnGiveTutorialRewardFailEvent;
    Event<RewardManagerGiveSuccessEventArgs> OnGiveLevelRewardSuccessEvent;
    Event<> OnGiveLevelRewardFailEvent;
    Event<> OnWatchAdStreakRewardGiveSuccessEvent;
    Event<> OnWatchAdStreakRewardGiveFailedEvent;
    Event<GetActiveWatchAdForRewardListSuccessEventArgs> OnGetActiveWatchAdForRewardListSuccessEvent;
    Event<> OnGetActiveWatchAdForRewardListFailedEvent;
    Event<GiveWatchAdRewardRequestSuccessEventArgs> OnGiveWatchAdRewardRequestSuccessEvent;
    Event<> OnGiveWatchAdRewardRequestFailedEvent;
    Event<IsWatchAdForRewardRestockedSuccessEventArgs> OnIsWatchAdForRewardRestockedSuccessEvent;
    Event<> OnIsWatchAdForRewardRestockedFailedEvent;

    /// On the device, and only cash and gems.
    void Give(const SharedList<RewardDbo>& rewards, bool withAnim = false);
    void Give(const RewardDbo& reward, bool withAnim);
    void Revoke(const RewardDbo& reward);

    /// With `forceUpdateData` whatever the backend grants is also given on the device.
    void GiveRequest_BaseStationReward(const std::string& id, int level, bool forceUpdateData);
    void GiveRequest_TutorialReward(TutorialPartId partId, int stepId, bool forceUpdateData);
    void GiveRequest_LevelReward(const std::string& sectorId, RewardSource source, int totalLevelFraction,
                                 bool forceUpdateData);
    int GetTotalLevelRewardFraction(RewardSource source) const;

    void RequestCommand_GetActiveWatchAdForRewardList();
    void RequestCommand_GiveWatchAdReward(AdPlacementName placement);
    void RequestCommand_IsWatchAdForRewardRestocked(AdPlacementName placement);
    void RequestCommand_WatchAdStreakRewardGive(AdPlacementName placement);
    void ShowPopup_AdCampaignWatchAdStreakReward(const Shared<RewardDbo>& reward);

    /// Shows the rewards that the backend granted for earlier progress, if any wait.
    void InitPastProgressReward();
    void ShowPopup_PastProgressReward();
    bool AllowShowPopup_PastProgressReward() const { return HasInitialRewardDboList(); }
    SharedList<RewardDbo> GetInitialRewardDboList() const;
    bool HasInitialRewardDboList() const { return !GetInitialRewardDboList().empty(); }
    void ClearInitialRewardDboList();

    bool AllowShowPopup_FollowAndEarnGem() const;
    void ShowPopup_FollowAndEarnGem();
};

} // namespace vantrel
