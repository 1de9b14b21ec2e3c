#pragma once

#include "data/reward/RewardDbo.h"

namespace vantrel {

class Sprite;
struct RewardConfig;

namespace RewardHelper {

/// An amount of cash is in seconds of the sector's boosted earnings, and is turned into cash here.
Shared<RewardDbo> CreateRewardDbo(RewardType type, RewardSubType subType, double amount, const std::string& sectorId);
/// For the current sector.
Shared<RewardDbo> CreateRewardDbo(RewardType type, RewardSubType subType, double amount);

/// These two are empty for anything but cash and gems.
std::string GetRewardAmountText(RewardType type, RewardSubType subType, double amount);
Sprite GetRewardSprite(RewardType type, RewardSubType subType);

/// Empty for a sector that has none.
Shared<RewardConfig> GetRewardConfig(std::string_view sectorId);

} // namespace RewardHelper
} // namespace vantrel
