#pragma once

#include "data/Config.h"
#include "data/reward/RewardDbo.h"

#include <array>

namespace vantrel {

struct PlanetDbo;

/// The building whose levels open a planet's factories: each block of levels ends with the next factory.
struct BaseStationDbo {
    static constexpr int DEFAULT_BLOCK_SIZE = 8;

    std::string Id; ///< That of its sector.
    int Level = 0;
    std::string LastUnlockedFactoryId;
    std::map<int, SharedList<RewardDbo>> Rewards; ///< By level.

    // From the configuration, at every start.
    int UpgradeCountPerFactory = 0; ///< The levels of one block.
    int WorkerIndex = 0;            ///< A block's base cost is PlanetMultiplier seconds of this worker at WorkerLevel.
    int WorkerLevel = 0;
    float PlanetMultiplier = 0;
    /// By block: its cost grows so that after MaxPlanetLevel levels it is what its factory's workers earn in a second
    /// at WorkerLevelForPlanet.
    std::array<int, Config::FACTORY_COUNT_PER_SECTOR> WorkerLevelForPlanet{};
    std::array<int, Config::FACTORY_COUNT_PER_SECTOR> MaxPlanetLevel{};

    Weak<vantrel::PlanetDbo> PlanetDbo;

    int CurrentFactoryIndex() const;
    int GetMaxLevel() const;
    /// A level's first reward; empty when it has none.
    Shared<RewardDbo> GetRewardDbo(int level) const;

    /// The cost of a block's first level.
    double CalculatePlanetBaseCost(int index) const;
    /// The growth of the cost within the block of a level.
    double CalculatePlanetUpgradeCostRate(int level) const;
    /// The cost of reaching a level from the one before it.
    double CalculatePlanetUpgradeCost(int level);

    void Fields(auto& json) { json(FIELDS(Id, Level, LastUnlockedFactoryId, Rewards)); }
};

} // namespace vantrel
