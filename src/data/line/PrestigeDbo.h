#pragma once

#include "engine/core/JsonFields.h"

namespace vantrel {

/// A sector's prestige levels: what they cost and multiply, and how many the player has.
struct PrestigeDbo {
    std::string SectorId;
    int CurrentPrestigeLevel = 0;
    double CurrentBoost = 0;
    double NextBoost = 0;
    double Price = 0; ///< Of the next level.
    int NumOfPrestige = 0;
    int PrestigeBaseMax = 0; ///< The multipliers of the last level and the first, and their rounding.
    int PrestigeBaseMin = 0;
    int PrestigeDivider = 0;
    /// By level: the price is TimeForPrestige seconds of what one worker earns at LevelNumberForPrestige.
    std::vector<int> WorkerIndexForPrestige;
    std::vector<int> FactoryIndexForPrestige;
    std::vector<int> LevelNumberForPrestige;
    std::vector<int> TimeForPrestige;
    int ShownToPlayerMultiplier = 0;
    std::vector<int> RequiredTotalPrestige;

    void Fields(auto& json) {
        json(FIELDS(SectorId, CurrentPrestigeLevel, CurrentBoost, NextBoost, Price, NumOfPrestige, PrestigeBaseMax,
                    PrestigeBaseMin, PrestigeDivider, WorkerIndexForPrestige, FactoryIndexForPrestige,
                    LevelNumberForPrestige, TimeForPrestige, ShownToPlayerMultiplier, RequiredTotalPrestige));
    }
};

} // namespace vantrel
