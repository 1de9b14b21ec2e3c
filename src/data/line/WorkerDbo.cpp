/*
 * Computes a worker's position, income and figures per level. Earnings come from cost: the upgrade
 * cost of a level divided by the seconds in which it should pay for itself, and a product's price
 * is those earnings divided by the production speed. The position needs the FactoryDbo link and
 * the income needs ProductDbo.
 */
#include "data/line/WorkerDbo.h"

#include "data/Config.h"
#include "data/formulas/FeatureCalculator.h"
#include "data/line/FactoryDbo.h"
#include "world/product/ProductHelper.h"

namespace vantrel {

int WorkerDbo::GetWorkerIndex() const {
    // If a factory had 5 workers, slot 2 of factory slot 1 would give 2 + 1 * 5 = 7.
    return SlotIndex + FactoryDbo->SlotIndex * Config::WORKER_COUNT_PER_FACTORY;
}

double WorkerDbo::GetIncomingSoftCurrencyValuePerSecond(bool withBoost) const {
    return ProductHelper::GetUnitPrice(*ProductDbo, withBoost) * ProductProducePerSecond;
}

double WorkerDbo::CalculateNthLevelMineralRequirement(int targetLevel) const {
    return BaseMineralRequirement * std::pow(double{FeatureUpgradeRate}, targetLevel - 1);
}

float WorkerDbo::CalculateNthLevelProductionSpeed(int targetLevel) const {
    return FeatureCalculator::CalculateNthValue(targetLevel, PatternProductionSpeed, BaseProductionSpeed,
                                                MaxProductionSpeed, MaxProductionSpeedLevel);
}

double WorkerDbo::CalculateNthLevelProductEarning(int targetLevel) const {
    return FeatureCalculator::CalculateNthUpgradeCost(BaseCost, UpgradeCostRate, targetLevel) /
           CalculateNthLevelAmortising(targetLevel);
}

float WorkerDbo::CalculateNthLevelAmortising(int targetLevel) const {
    // With a duration of 10 seconds and a rate of 2, level 3 takes 10 * 2 * 2 = 40 seconds.
    return AmortisingDuration * static_cast<float>(std::pow(double{AmortisingRate}, targetLevel - 1));
}

double WorkerDbo::CalculateNthLevelWorkersProductPrice(int targetLevel) const {
    return CalculateNthLevelProductEarning(targetLevel) / CalculateNthLevelProductionSpeed(targetLevel);
}

double WorkerDbo::CalculateBaseCost(int factorySlotIndex, double prevFactoryWorkerCost) const {
    // The first factory has no predecessor and keeps its configured cost.
    return factorySlotIndex == 0 ? BaseCost : NextFactoryWorkerMultiplier.at(factorySlotIndex) * prevFactoryWorkerCost;
}

} // namespace vantrel
