#include "economy/rewards/RewardHelper.h"

#include "engine/assets/Sprite.h"

namespace vantrel {

// TODO(#8): the bodies.
Shared<RewardDbo> RewardHelper::CreateRewardDbo(RewardType, RewardSubType, double, const std::string&) {
    return {};
}
Shared<RewardDbo> RewardHelper::CreateRewardDbo(RewardType, RewardSubType, double) {
    return {};
}
std::string RewardHelper::GetRewardAmountText(RewardType, RewardSubType, double) {
    return {};
}
Sprite RewardHelper::GetRewardSprite(RewardType, RewardSubType) {
    return {};
}
Shared<RewardConfig> RewardHelper::GetRewardConfig(std::string_view) {
    return {};
}

} // namespace vantrel
