#pragma once

#include "data/formulas/WarningData.h"

namespace vantrel {

struct PrestigeDbo;
struct ProductConfigDbo;
struct WorkerDbo;

/// The formulas of the economy. Patterns must be at least 1 and rates above 1.
namespace FeatureCalculator {

// Levels and costs.

/// A property that climbs from `featureBase` to `featureMax` in equal steps, one every `pattern` levels. The
/// departments have their own forms of it, such as `WorkerDbo::CalculateNthLevelProductionSpeed`.
float CalculateNthValue(int targetLevel, int pattern, float featureBase, float featureMax, int maxFeatureLevel);
/// The cost of reaching a level from the one before it.
double CalculateNthUpgradeCost(double baseCost, double costUpgradeRate, int targetLevel);
/// The cost of all the levels from one to another.
double CalculateNthMultiUpgradeCost(double baseCost, double upgradeRate, int currentLevel, int targetLevel);
/// The highest level that the money pays for; the current one when it pays for none. Mind that the rate comes first.
int CalculateMaxPurchasableLevel(double upgradeRate, double baseCost, double currentMoney, int currentLevel);

// Values derived from the configuration.

/// The base value of a factory's worker number `n`.
double CalculateNthBuildFeatureWorkerBaseValue(double featureBase, float featureBuildRate, int n);
/// The base value of the factory in a slot.
double CalculateBaseFeature(double baseFeature, int slotIndex);
/// The growth per step that leads from `baseMin` at step 1 to `baseMax` at step `maxNum`.
double CalculateUpgradeRate(double baseMax, double baseMin, double maxNum);
/// The same for a department's levels, whose exponent is of single precision.
double CalculateLevelRate(double last, double first, int maxLevel);
/// The whole part, rounded to a multiple of twice the divider. A value half way between two stays as it is.
double CalculateRoundedValue(double value, double divider);
double CalculateNthWorkerBaseCost(const WorkerDbo& prevWorkerDbo, int level);
double CalculateNthWorkerPurchasePrice(const WorkerDbo& prevWorkerDbo, int level);
/// The percentage that research step `productNo`, from 1, adds to a product's price.
double CalculateIncrementPercentage(int productNo, const ProductConfigDbo& config);

// The gems that skip a wait.

int CalculateProductUpgradeSkipCost(double remainingTimeInSeconds);
int CalculateRequiredHCUnlockSkipCost(double remainingTimeInSeconds);

// Supply and need, in minerals per second. A time limit is the seconds in which each worker must finish a product.

WarningData GetWarningData(int timeLimitForSingleProduct, int workerIndex, const FactoryDbo& factoryDbo,
                           WarningBarType warningBarType);
/// The level at which a worker's need makes the factory run short.
int GetWorkerLevelAtSleepPoint(const FactoryDbo& factoryDbo, const WorkerDbo& workerDbo);
/// Whether every worker still keeps the time limit once one of them is at `level`.
bool GetCalculatedFrequency(const FactoryDbo& dbo, int workerIndex, int level, int timeLimitForSingleProduct);
/// The supply as far as the factory's storage allows.
double GetDeliveredMineralPerSecondSpecificLevel(const FactoryDbo& dbo, int levelShip, int levelFactory);
/// The supply as far as the transporter's hold allows.
double GetDeliveredMineralPerSecondSpecificLevel(const FactoryDbo& dbo, int level);
/// The supply once the bar's department is at `targetLevel`.
double GetGhostSleepPoint(const FactoryDbo& factoryDbo, int targetLevel, WarningBarType warningBarType);
/// The level that the transporter needs once one worker is at `level`.
int GetTransporterLevelWithAdequateMineralOnNthLevel(const FactoryDbo& dbo, int workerIndex, int level);
int GetFactoryLevelWithAdequateMineralOnNthLevel(const FactoryDbo& dbo, int transporterLevel,
                                                 double totalRequiredMineral);

// Earnings.

/// The mean price of a factory's products, weighted by how many of each are made.
double GetAverageUnitPriceForFactory(const FactoryDbo& factoryDbo, double totalProductionSpeed, bool withBoost);
/// A factory's idle earnings per second once one worker is at `targetLevel`.
double CalculateEarningRate(const FactoryDbo& factoryDbo, int workerIndex, int targetLevel);

// Prestige, whose levels count from 1.

double CalculatePrestigeMultiplier(int prestigeNo, const PrestigeDbo& prestigeDbo);
double CalculatePrestigeCost(int prestigeNo, const PrestigeDbo& prestigeDbo, const SharedList<FactoryDbo>& factoryDbos);
/// Keeps the two leading digits.
double CalculateRoundedPrestigeCost(double value);
double CalculateVisualPrestigeValue(double prestigeMultiplier, const PrestigeDbo& prestigeDbo);

} // namespace FeatureCalculator
} // namespace vantrel
