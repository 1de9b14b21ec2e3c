/*
 * Counts a base station's levels in blocks, one per factory, and prices them geometrically within
 * a block. `CalculatePlanetUpgradeCost` multiplies the block's base cost by its rate once for each
 * level already taken in that block.
 */
#include "data/line/BaseStationDbo.h"

#include "data/formulas/FeatureCalculator.h"
#include "data/line/FactoryDbo.h"
#include "data/line/PlanetDbo.h"
#include "data/line/WorkerDbo.h"

namespace vantrel {

int BaseStationDbo::CurrentFactoryIndex() const {
    return Level / (UpgradeCountPerFactory == 0 ? DEFAULT_BLOCK_SIZE : UpgradeCountPerFactory);
}

// The first factory needs no block: 5 factories with blocks of 8 levels end at 32.
int BaseStationDbo::GetMaxLevel() const {
    return UpgradeCountPerFactory * (static_cast<int>(PlanetDbo->FactoryDboList.size()) - 1);
}

Shared<RewardDbo> BaseStationDbo::GetRewardDbo(int level) const {
    const auto found = Rewards.find(level);
    return found == Rewards.end() || found->second.empty() ? nullptr : found->second.front();
}

double BaseStationDbo::CalculatePlanetBaseCost(int index) const {
    return PlanetDbo->GetWorkerDbo(index, WorkerIndex)->CalculateNthLevelProductEarning(WorkerLevel) * PlanetMultiplier;
}

double BaseStationDbo::CalculatePlanetUpgradeCostRate(int level) const {
    // The level is the one being reached, so with blocks of 8, level 8 still belongs to block 0
    // and level 9 starts block 1.
    const int block = (level - 1) / std::max(UpgradeCountPerFactory, 1);
    double earnings = 0;
    for (const auto& worker : PlanetDbo->FactoryDboList.at(block)->WorkerDboList)
        earnings += worker->CalculateNthLevelProductEarning(WorkerLevelForPlanet.at(block));
    return FeatureCalculator::CalculateLevelRate(earnings, CalculatePlanetBaseCost(block), MaxPlanetLevel.at(block));
}

double BaseStationDbo::CalculatePlanetUpgradeCost(int level) {
    if (UpgradeCountPerFactory == 0)
        UpgradeCountPerFactory = 1;
    const int block = (level - 1) / UpgradeCountPerFactory;
    // This is 0 at a block's first level, which therefore costs exactly the base cost.
    const int levelsIntoBlock = (level - 1) % UpgradeCountPerFactory;
    return CalculatePlanetBaseCost(block) * std::pow(CalculatePlanetUpgradeCostRate(level), levelsIntoBlock);
}

} // namespace vantrel
