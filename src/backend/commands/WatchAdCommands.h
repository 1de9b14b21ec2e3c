/*
 * Describes four backend calls about ad rewards: listing the cool-downs, asking whether one is
 * over, giving a reward and giving a streak reward. The last three share a request that names the
 * ad placement; the list sends no data of its own. Fields reads a reply, and Apply, where a
 * command overrides it, carries the result into the reward repository.
 */
#pragma once

#include "backend/commands/CommandData.h"
#include "backend/commands/PFCommandApplied.h"
#include "data/RequiredFields.h"
#include "data/ads/AdPlacementName.h"
#include "data/reward/RewardDbo.h"

// Rewards for watching. The commands keep the stored cool-downs current, and leave saving to their senders.
namespace vantrel {

struct AdPlacementRewardRequestData {
    // The member has the same name as its type, so the type is qualified: C++ does not let a name
    // change its meaning within a class.
    vantrel::AdPlacementName AdPlacementName{};

    void Fields(auto& json) { json(FIELDS(AdPlacementName)); }
};

struct PFWatchAdForRewardData {
    vantrel::AdPlacementName AdPlacementName{};
    DateTime EndDate; ///< When the reward is on offer again.

    void Fields(auto& json) {
        json(FIELDS(AdPlacementName));
        // The backend calls this EndTime and sends it as Unix time, so it cannot go through FIELDS
        // like the placement.
        ReadUnixTime(json, "EndTime", EndDate);
    }
};

struct PFCommand_GetActiveWatchAdForRewardListResponseData {
    std::vector<PFWatchAdForRewardData> AdRewardList;

    void Fields(auto& json) { ReadRequiredList(json, "AdRewardList", AdRewardList); }
};

class PFCommand_GetActiveWatchAdForRewardList final
    : public PFCommandApplied<PFCommand_GetActiveWatchAdForRewardListResponseData> {
public:
    PFCommand_GetActiveWatchAdForRewardList();

private:
    void Apply(Data& data) override;
};

struct PFCommand_IsWatchAdForRewardRestockedResponseData {
    Shared<PFWatchAdForRewardData> AdReward;
    bool IsRewardRestocked = false;

    void Fields(auto& json) {
        // Apply reads through this pointer without a null test, so it has to stay required.
        Required(json, FIELDS(AdReward));
        json(FIELDS(IsRewardRestocked));
    }
};

// A restocked placement loses its stored cool-down; otherwise the stored one takes the reply's end
// date.
class PFCommand_IsWatchAdForRewardRestocked final
    : public PFCommandApplied<PFCommand_IsWatchAdForRewardRestockedResponseData, AdPlacementRewardRequestData> {
public:
    PFCommand_IsWatchAdForRewardRestocked();

private:
    void Apply(Data& data) override;
};

struct PFCommand_GiveWatchAdRewardResponseData {
    Shared<PFWatchAdForRewardData> AdReward;
    // Apply looks at neither flag, so a sender that cares about the outcome has to read them
    // itself.
    bool IsRewardGiven = false;
    bool IsSuccess = false;

    void Fields(auto& json) {
        Required(json, FIELDS(AdReward));
        json(FIELDS(IsRewardGiven, IsSuccess));
    }
};

/// Stores the reply's cool-down, whether or not the reward was given.
class PFCommand_GiveWatchAdReward final
    : public PFCommandApplied<PFCommand_GiveWatchAdRewardResponseData, AdPlacementRewardRequestData> {
public:
    PFCommand_GiveWatchAdReward();

private:
    void Apply(Data& data) override;
};

struct PFCommand_WatchAdStreakRewardGiveResponseData {
    // Not required, unlike AdReward in the replies above, so test it before use.
    Shared<RewardData> Reward;
    int TotalHCAmount = 0; ///< The balance afterwards.

    void Fields(auto& json) {
        json(FIELDS(Reward));
        ReadBalance(json, "TotalHCAmount", TotalHCAmount);
    }
};

// Has no Apply of its own: neither the reward nor the new balance is stored by this class.
class PFCommand_WatchAdStreakRewardGive final
    : public PFCommandApplied<PFCommand_WatchAdStreakRewardGiveResponseData, AdPlacementRewardRequestData> {
public:
    PFCommand_WatchAdStreakRewardGive();
};

} // namespace vantrel
