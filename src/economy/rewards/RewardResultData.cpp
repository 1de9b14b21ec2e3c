/*
 * Turns one entry of a reply into a reward object and a line for the log.
 */
#include "economy/rewards/RewardResultData.h"

#include "economy/rewards/RewardHelper.h"

namespace vantrel {

Shared<RewardDbo> RewardResultData::GetRewardDbo() const {
    // Built once: changing Amount after the first call no longer alters the reward.
    if (!_rewardDbo)
        _rewardDbo = RewardHelper::CreateRewardDbo(RewardType, RewardSubType, Amount);
    return _rewardDbo;
}

std::string RewardResultData::GetLog() const {
    return fmt::format("(AllowGive: {}) (RewardType: {}) (RewardSubType: {}) (Amount: {}) ",
                       AllowGive ? "True" : "False", RewardType, RewardSubType, Amount);
}

} // namespace vantrel
