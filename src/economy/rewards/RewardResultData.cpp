#include "economy/rewards/RewardResultData.h"

namespace vantrel {

// TODO(#8): the bodies.
Shared<RewardDbo> RewardResultData::GetRewardDbo() const {
    return {};
}
std::string RewardResultData::GetLog() const {
    return {};
}

} // namespace vantrel
