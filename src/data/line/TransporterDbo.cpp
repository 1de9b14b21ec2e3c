/*
 * Derives a transporter's figures at any level from its base values, growth rates and configured
 * curves. Capacity grows geometrically by FeatureRate, while loop speed and loading time follow
 * patterns that FeatureCalculator evaluates. The base capacity and MaxLevel must be in place
 * before SetFeatureRate, and FeatureRate before any capacity is asked for.
 */
#include "data/line/TransporterDbo.h"

#include "data/formulas/FeatureCalculator.h"
#include "data/line/WorkerDbo.h"

namespace vantrel {

double TransporterDbo::CalculateNthLevelMineralCapacity(int targetLevel) const {
    // Level 1 has exponent 0 and so gives the base itself. With a base of 100 and a rate of 1.5,
    // level 3 gives 225.
    return BaseMineralCapacity * std::pow(FeatureRate, targetLevel - 1);
}

float TransporterDbo::CalculateNthLevelLoopSpeed(int targetLevel) const {
    return FeatureCalculator::CalculateNthValue(targetLevel, PatternLoopSpeed, BaseLoopSpeed, MaxLoopSpeed,
                                                MaxLoopSpeedLevel);
}

float TransporterDbo::CalculateNthLevelLoadingTime(int targetLevel) const {
    return FeatureCalculator::CalculateNthValue(targetLevel, PatternLoadingTime, BaseLoadingTime, MaxLoadingTime,
                                                MaxLoadingTimeLevel);
}

double TransporterDbo::CalculateLoadingSpeed(int targetLevel) const {
    return CalculateNthLevelMineralCapacity(targetLevel) / CalculateNthLevelLoadingTime(targetLevel);
}

double TransporterDbo::GetFeatureRate(double totalRequiredMineralMaxLevel, double baseMineralCapacity) const {
    return FeatureCalculator::CalculateLevelRate(totalRequiredMineralMaxLevel, baseMineralCapacity, MaxLevel);
}

void TransporterDbo::SetFeatureRate(double totalRequiredMineralMaxLevel) {
    FeatureRate = GetFeatureRate(totalRequiredMineralMaxLevel, BaseMineralCapacity);
}

double TransporterDbo::CalculateUpgradeCostRate(const SharedList<WorkerDbo>& workerDboList) {
    double earnings = 0;
    for (const auto& worker : workerDboList)
        earnings += worker->CalculateNthLevelProductEarning(worker->WorkerLevelForShip);
    // BaseCost is overwritten here because the next line starts the growth from it, but the rate
    // is only returned. The list must not be empty.
    BaseCost = workerDboList.at(0)->CalculateNthLevelProductEarning(1) * FS_Multiplier;
    return FeatureCalculator::CalculateLevelRate(earnings, BaseCost, MaxLevel);
}

} // namespace vantrel
