#pragma once

#include "data/reward/RewardDbo.h"

namespace vantrel {

/// The reward that falls due every few levels of one kind of department. It comes from the title data.
struct LevelRewardConfig {
    int LevelInterval = 0;
    int MaxLevelFraction = 0;
    Shared<RewardDbo> Reward;

    std::string GetLog() const;

    void Fields(auto& json) { json(FIELDS(LevelInterval, MaxLevelFraction, Reward)); }
};

using FactoryRewardConfig = LevelRewardConfig;
using TransporterRewardConfig = LevelRewardConfig;
using WorkerRewardConfig = LevelRewardConfig;

/// What factories, transporters and workers share: a level, and its way to the next level reward.
struct DepartmentDbo {
    std::string Id; ///< Unique within the game.
    int Level = 1;
    Shared<vantrel::LevelRewardConfig> LevelRewardConfig;

    int GetNextRewardLevel() const;
    /// The progress towards the next reward, from 0 to 1.
    float GetLevelRewardRatio() const;
    /// The progress after `incLevel` more levels. It stops at 1, or with `realValue` counts whole intervals.
    float GetLevelRewardRatio(int incLevel, bool realValue) const;
    bool OverflowRewardLevel(int incLevel) const { return Level + incLevel >= GetNextRewardLevel(); }
    /// How many rewards lie on the way to a level; 1, for the next one, when none does.
    int GetRewardAmount(int targetLevel) const;

private:
    int RewardInterval() const;
};

} // namespace vantrel
