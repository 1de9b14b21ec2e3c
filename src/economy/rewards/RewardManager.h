/*
 * Pays rewards in two ways. Give and Revoke act on the device directly, while the GiveRequest_
 * methods describe a base station, tutorial or level reward as a GiveRequest for the backend. One
 * such request is out at a time, held in _sentGiveRequest, and the others wait in
 * _waitingGiveRequests. Rewards for watched ads have commands of their own, and outcomes are
 * announced through the paired success and fail events.
 */
#pragma once

#include "backend/commands/RewardCommands.h"
#include "backend/commands/WatchAdCommands.h"
#include "data/tutorial/TutorialPartId.h"
#include "framework/lifecycle/ZManager.h"

#include <deque>

namespace vantrel {

// Names are enough here, as the header only holds a shared pointer to the one and takes a
// reference to the other.
class ZTimer;
struct TutorialPartCompleteEventArgs;

// Shared by the base station, tutorial and level success events. A default Source is 0, which
// names no source because RewardSource starts at 1, so it has to be filled in before the event is
// raised.
struct RewardManagerGiveSuccessEventArgs {
    RewardSource Source{};
    std::vector<RewardResultData> RewardResultDataList;
};

struct GetActiveWatchAdForRewardListSuccessEventArgs {
    std::vector<PFWatchAdForRewardData> AdRewardList;
};

struct GiveWatchAdRewardRequestSuccessEventArgs {
    Shared<PFWatchAdForRewardData> AdReward;
    // Kept apart from the success of the request: a listener has to read this flag, which stays
    // false unless it is set.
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
    // Here withAnim has no default, unlike in the list overload, so a single reward needs it
    // spelled out.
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
    // Follows from the list alone, so there is no separate flag to keep in step with it.
    bool AllowShowPopup_PastProgressReward() const { return HasInitialRewardDboList(); }
    SharedList<RewardDbo> GetInitialRewardDboList() const;
    bool HasInitialRewardDboList() const { return !GetInitialRewardDboList().empty(); }
    void ClearInitialRewardDboList();

    bool AllowShowPopup_FollowAndEarnGem() const;
    void ShowPopup_FollowAndEarnGem();

private:
    /// A request to the one cloud function that all three kinds of reward share.
    struct GiveRequest {
        // A view does not own its text, and a request may wait in the queue, so this must point at
        // something that outlives the wait, such as a string literal.
        std::string_view Kind;
        RewardRequestData Payload;
        bool ForceUpdateData;
        // Not owned either: both events must still exist when the reply arrives.
        const Event<RewardManagerGiveSuccessEventArgs>* OnSuccess;
        const Event<>* OnFail;
        /// Asks again for levels shown in an earlier run, whose gems the backend may have paid already.
        bool IsResend = false;
    };

    void OnBuild() override;
    void OnBegin() override;
    void OnRegister() override;
    void OnReBegin() override;
    void OnEnd() override;
    void OnTutorialPartComplete(const TutorialPartCompleteEventArgs& args);
    void OnTimerTick();

    void RequestCommand_Give(GiveRequest request);
    void SendNextGiveRequest();
    // Neither reply handler is told which request it answers. _sentGiveRequest supplies that, with
    // its ForceUpdateData and its two events, so it must stay set until the reply has been dealt
    // with.
    void OnRequestSuccess_Give(const PFCommand_RewardGive::Reply& data);
    void OnRequestFail_Give();
    void ResendUnpaidLevelRewards();
    void SettleLevelRewards(const GiveRequest& request);

    void OnRequestSuccess_GetActiveWatchAdForRewardList(const PFCommand_GetActiveWatchAdForRewardList::Reply& data);
    void OnRequestFail_GetActiveWatchAdForRewardList();
    void OnRequestSuccess_GiveWatchAdReward(const PFCommand_GiveWatchAdReward::Reply& data);
    void OnRequestFail_GiveWatchAdReward();
    void OnRequestSuccess_IsWatchAdForRewardRestocked(const PFCommand_IsWatchAdForRewardRestocked::Reply& data);
    void OnRequestFail_IsWatchAdForRewardRestocked();
    void OnRequestSuccess_WatchAdStreakRewardGive(const PFCommand_WatchAdStreakRewardGive::Reply& data);
    void OnRequestFail_WatchAdStreakRewardGive();

    // Requests that overlapped would share one reply, so they take turns.
    std::optional<GiveRequest> _sentGiveRequest;
    // Of three requests made at once, the first is sent and two wait here. Once a request has
    // ended, in success or failure, the next must be sent or the queue stands still.
    std::deque<GiveRequest> _waitingGiveRequests;
    Shared<ZTimer> _timer;
    bool _isWatchAdForRewardsInitialized = false;
};

} // namespace vantrel
