/*
 * Holds the growth formulas behind costs, production values, skips and prestige. Most are
 * geometric: a base times a rate raised to a level or slot, where the rate is either given or
 * worked out from a first and a last value. InitialDataManager feeds them tuning to fill the game
 * objects, while skip costs read the game configuration from the repositories themselves. Ratios
 * and multipliers shown in steps are rounded by CalculateRoundedValue.
 */
#include "data/formulas/FeatureCalculator.h"

#include "data/RepositoryManager.h"
#include "data/config/ConfigDbos.h"
#include "data/line/FactoryDbo.h"
#include "data/line/PrestigeDbo.h"
#include "data/line/WorkerDbo.h"
#include "data/title/GameConfigRepository.h"
#include "engine/core/Text.h"

namespace vantrel::FeatureCalculator {
namespace {

/// Each factory needs this many powers of ten more than the one before it.
constexpr int MAGNITUDES_PER_FACTORY = 14;
/// Far above any department's last level, and far below what an int holds.
constexpr double HIGHEST_LEVEL = 1e6;

double CountPricingSteps(double seconds, int secondsPerStep) {
    if (secondsPerStep < 1)
        throw Error("The game configuration has no pricing step for skips");
    // Drops fractions of a second but keeps those of a step, which the callers round up: 90.7
    // seconds at 60 per step are 1.5 steps.
    return std::floor(seconds) / secondsPerStep;
}

/// Step `number` of `count` that grow from `first` to `last`.
double CalculateRoundedStep(int number, int count, int first, int last, int divider) {
    // The rate is chosen so that step 1 gives `first` and step `count` gives `last`, before
    // rounding. From 10 to 40 in 3 steps, the rate is 2 and step 2 is 20. A count of 1 has no
    // rate.
    return CalculateRoundedValue(std::pow(CalculateUpgradeRate(last, first, count), number - 1) * first, divider);
}

} // namespace

float CalculateNthValue(int targetLevel, int pattern, float featureBase, float featureMax, int maxFeatureLevel) {
    if (pattern < 1)
        throw Error("A stepped value needs a pattern of at least 1");
    // With a pattern of 1 the first level counts as no step; otherwise a step falls on each
    // multiple. From 1 to 3 with a pattern of 10 and a last level of 100, level 25 has 2 of 10
    // steps and gives 1.4. maxFeatureLevel must not be below the pattern.
    const int levels = pattern == 1 ? targetLevel - 1 : targetLevel;
    const int steps = std::min(levels, maxFeatureLevel) / pattern;
    const int stepCount = maxFeatureLevel / pattern;
    return featureBase + static_cast<float>(steps) * ((featureMax - featureBase) / static_cast<float>(stepCount));
}

double CalculateNthUpgradeCost(double baseCost, double costUpgradeRate, int targetLevel) {
    return std::pow(costUpgradeRate, targetLevel - 1) * baseCost;
}

double CalculateNthMultiUpgradeCost(double baseCost, double upgradeRate, int currentLevel, int targetLevel) {
    // Closed form of the sum of the single upgrades, for a rate other than 1. With a base cost of
    // 10 and a rate of 2, going from level 1 to 3 costs 20 + 40 = 60.
    return std::pow(upgradeRate, currentLevel) * (std::pow(upgradeRate, targetLevel - currentLevel) - 1) /
           (upgradeRate - 1) * baseCost;
}

int CalculateMaxPurchasableLevel(double upgradeRate, double baseCost, double currentMoney, int currentLevel) {
    // Solves the multi-upgrade price for the target level. With 60 to spend in that example, reach
    // is 2 + 6 = 8, and its logarithm to base 2 gives level 3.
    const double reach = std::pow(upgradeRate, currentLevel) + (upgradeRate - 1) * currentMoney / baseCost;
    const double estimate = std::floor(std::log(reach) / std::log(upgradeRate));
    // Clamped before the cast, since an infinite or huge estimate does not fit an int; fmax also
    // turns a NaN into currentLevel.
    const int level = static_cast<int>(std::fmin(std::fmax(estimate, currentLevel), HIGHEST_LEVEL));

    // Near an exact price the logarithm can be one off either way, so the price has the last word.
    const auto isAffordable = [&](int target) {
        return CalculateNthMultiUpgradeCost(baseCost, upgradeRate, currentLevel, target) <= currentMoney;
    };
    if (isAffordable(level + 1))
        return level + 1;
    // The current level is returned without asking for a price, so the result never drops below
    // it.
    return level == currentLevel || isAffordable(level) ? level : level - 1;
}

double CalculateNthBuildFeatureWorkerBaseValue(double featureBase, float featureBuildRate, int n) {
    return std::pow(double{featureBuildRate}, n - 1) * featureBase;
}

double CalculateBaseFeature(double baseFeature, int slotIndex) {
    return std::pow(10.0, MAGNITUDES_PER_FACTORY * slotIndex) * baseFeature;
}

double CalculateUpgradeRate(double baseMax, double baseMin, double maxNum) {
    // The root has one step fewer than there are values, so maxNum must not be 1.
    return std::pow(baseMax / baseMin, 1 / (maxNum - 1));
}

double CalculateLevelRate(double last, double first, int maxLevel) {
    // The exponent is computed as a float, so CalculateUpgradeRate would differ in the last
    // digits.
    return std::pow(last / first, double{1 / static_cast<float>(maxLevel - 1)});
}

// Rounds to the nearest multiple of twice the divider and leaves an exact midpoint alone. With a
// divider of 5, 13 becomes 10, 17 becomes 20 and 15 stays.
double CalculateRoundedValue(double value, double divider) {
    const double whole = std::trunc(value);
    const double rest = std::fmod(whole, 2 * divider);
    if (rest > divider)
        return whole + std::abs(2 * divider - rest);
    return rest < divider ? whole - rest : whole;
}

double CalculateNthWorkerBaseCost(const WorkerDbo& prevWorkerDbo, int level) {
    return CalculateNthUpgradeCost(prevWorkerDbo.BaseCost, prevWorkerDbo.UpgradeCostRate, level);
}

double CalculateNthWorkerPurchasePrice(const WorkerDbo& prevWorkerDbo, int level) {
    return CalculateNthWorkerBaseCost(prevWorkerDbo, level) * prevWorkerDbo.NextBuildDuration;
}

double CalculateIncrementPercentage(int productNo, const ProductConfigDbo& config) {
    return CalculateRoundedStep(productNo, config.NumberOfProduct, config.ProductBaseIncrementMin,
                                config.ProductBaseIncrementMax, config.ProductDivider);
}

int CalculateProductUpgradeSkipCost(double remainingTimeInSeconds) {
    const auto& config = *Repositories().GameConfig->GetGameConfigDbo()->ProductResearch;
    const double steps = CountPricingSteps(remainingTimeInSeconds, config.PriceUpdatePerXSeconds);
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): FormatFixed writes a number
    return static_cast<int>(std::ceil(ParseDouble(FormatFixed(steps, 3)).value())) * config.BaseHCValue();
}

int CalculateRequiredHCUnlockSkipCost(double remainingTimeInSeconds) {
    const auto& config = *Repositories().GameConfig->GetGameConfigDbo()->Sector;
    const double steps = CountPricingSteps(remainingTimeInSeconds, config.PriceUpdatePerXSeconds);
    return static_cast<int>(std::ceil(steps)) * config.BaseHCValue();
}

double CalculatePrestigeMultiplier(int prestigeNo, const PrestigeDbo& prestigeDbo) {
    // The last prestige gets the exact maximum, which rounding could shift. It also keeps a single
    // prestige away from the division by count - 1.
    if (prestigeNo == prestigeDbo.NumOfPrestige)
        return prestigeDbo.PrestigeBaseMax;
    return CalculateRoundedStep(prestigeNo, prestigeDbo.NumOfPrestige, prestigeDbo.PrestigeBaseMin,
                                prestigeDbo.PrestigeBaseMax, prestigeDbo.PrestigeDivider);
}

double CalculatePrestigeCost(int prestigeNo, const PrestigeDbo& prestigeDbo,
                             const SharedList<FactoryDbo>& factoryDbos) {
    // Prestiges count from 1, the lists from 0.
    const int index = prestigeNo - 1;
    const FactoryDbo& factory = *factoryDbos.at(prestigeDbo.FactoryIndexForPrestige.at(index));
    const WorkerDbo& worker = *factory.WorkerDboList.at(prestigeDbo.WorkerIndexForPrestige.at(index));
    const double earning = worker.CalculateNthLevelProductEarning(prestigeDbo.LevelNumberForPrestige.at(index));
    return CalculateRoundedPrestigeCost(earning * prestigeDbo.TimeForPrestige.at(index));
}

double CalculateRoundedPrestigeCost(double value) {
    // Keeps two leading digits and cuts the rest: 12345 has a unit of 1000 and becomes 12000. The
    // value must be above 0 for the logarithm.
    const double unit = std::pow(10.0, std::floor(std::log10(value)) - 1);
    return std::trunc(value / unit) * unit;
}

double CalculateVisualPrestigeValue(double prestigeMultiplier, const PrestigeDbo& prestigeDbo) {
    return prestigeDbo.ShownToPlayerMultiplier * prestigeMultiplier;
}

} // namespace vantrel::FeatureCalculator
