/*
 * Weighs what a factory's transporter brings against what its unlocked workers use, and derives
 * levels and idle earnings from the two. `GetDelivery` gives the supply and `GetNeed` the use;
 * `GetSuppliedSeconds` sets one against the other, and the level searches run `Bisect` over such
 * comparisons. `GetWarningData` joins them for one worker: it finds the sustainable level first,
 * then the need at that level. Nothing is written to the factory, so other levels can be tried
 * freely.
 */
#include "data/Config.h"
#include "data/formulas/FeatureCalculator.h"
#include "data/line/FactoryDbo.h"
#include "data/line/SectorDataHelper.h"
#include "data/line/TransporterDbo.h"
#include "data/line/WorkerDbo.h"
#include "economy/boosters/BoosterHelper.h"

#include <bit>
#include <span>

namespace vantrel::FeatureCalculator {
namespace {

/// No configuration takes a worker above this level.
constexpr int WORKER_LEVEL_LIMIT = 800;

/// The workers before the first who is locked.
std::span<const Shared<WorkerDbo>> UnlockedPrefix(const FactoryDbo& factory) {
    // The span points into the factory's own list, so it holds only until that list changes. An
    // unlocked worker behind a locked one is left out.
    const auto& workers = factory.WorkerDboList;
    return {workers.begin(), std::ranges::find_if(workers, [](const auto& worker) { return worker->Locked; })};
}

/// What the workers need once one of them is at `level`.
double GetNeed(const FactoryDbo& factory, int workerIndex, int level) {
    double need = 0;
    // Only the asked worker is computed anew; the others count with their stored need.
    for (const auto& worker : UnlockedPrefix(factory))
        need += worker->SlotIndex == workerIndex ? worker->CalculateNthLevelMineralRequirement(level)
                                                 : worker->MineralRequirementPerSecond;
    return need;
}

double GetSupply(const FactoryDbo& factory) {
    return GetDeliveredMineralPerSecondSpecificLevel(factory, factory.TransporterDbo->Level, factory.Level);
}

// The load divided by the seconds of a whole round: loading it, plus one loop. A load of 100 at a
// loading speed of 50 and a loop speed of 0.5 takes 2 + 2 seconds, which gives 25 per second.
double GetDelivery(const TransporterDbo& transporter, int level, double capacity) {
    const double loopSpeed = transporter.CalculateNthLevelLoopSpeed(level);
    return capacity / (capacity / transporter.CalculateLoadingSpeed(level) + 1 / loopSpeed);
}

/// The whole seconds of the time limit that the supply covers once one worker is at `level`.
int GetSuppliedSeconds(const FactoryDbo& factory, int workerIndex, int level, int timeLimit) {
    // The share is capped at 1, and fmin also yields 1 for the NaN of 0 / 0. The cast drops the
    // fraction: a supply of 30 for a need of 40 covers 7 seconds of 10.
    return static_cast<int>(std::fmin(GetSupply(factory) / GetNeed(factory, workerIndex, level), 1) * timeLimit);
}

/// Halves the levels once for each bit of `high`, towards the first that is no longer too low.
template <class Test>
int Bisect(int low, int high, Test isTooLow) {
    // `low` is not tested while it lies below `high`, so the least answer is then `low` + 1. If
    // every tested level is too low, the answer is `high`. From 1 to 10, with 4 as the first that
    // passes, the middles are 6, 4, 3, 4 and 4.
    int middle = (low + high + 1) / 2;
    for (int round = std::bit_width(static_cast<unsigned>(high)); round > 0; --round) {
        (isTooLow(middle) ? low : high) = middle;
        middle = (low + high + 1) / 2;
    }
    return middle;
}

/// The highest level of a worker at which all keep the time limit.
int GetSustainableLevel(const FactoryDbo& factory, int workerIndex, int timeLimit) {
    const WorkerDbo& worker = *factory.WorkerDboList.at(workerIndex);
    if (worker.MaxLevel < worker.Level)
        return 0;

    // Every upgrade arrow asks this whenever cash changes, so skip the levels that are not supplied for one second.
    const int start = Bisect(worker.Level, worker.MaxLevel,
                             [&](int level) { return GetSuppliedSeconds(factory, workerIndex, level, timeLimit) > 0; });
    // The bisection ends at the first level without a supplied second, or at the top, so the walk
    // goes down from there and its first hit is the highest.
    for (int level = start; level >= worker.Level; --level)
        if (GetCalculatedFrequency(factory, workerIndex, level, timeLimit))
            return level;
    // Not even the present level keeps the limit, so the level at which the supply runs short is
    // used instead.
    return GetWorkerLevelAtSleepPoint(factory, worker);
}

} // namespace

WarningData GetWarningData(int timeLimitForSingleProduct, int workerIndex, const FactoryDbo& factoryDbo,
                           WarningBarType warningBarType) {
    const WorkerDbo& worker = *factoryDbo.WorkerDboList.at(workerIndex);
    const int level = GetSustainableLevel(factoryDbo, workerIndex, timeLimitForSingleProduct);
    const int purchasable = CalculateMaxPurchasableLevel(
        worker.UpgradeCostRate, worker.BaseCost, SectorDataHelper::GetCurrentSector()->SoftCurrency, worker.Level);
    // The department's present level, which makes the ghost formula give the present supply.
    const int departmentLevel =
        warningBarType == WarningBarType::Transporter ? factoryDbo.TransporterDbo->Level : factoryDbo.Level;
    return {.AlarmPoint = GetNeed(factoryDbo, workerIndex, level),
            .SleepPoint = GetGhostSleepPoint(factoryDbo, departmentLevel, warningBarType),
            .MaxWorkerLevel = std::min({level, worker.MaxLevel, purchasable})};
}

int GetWorkerLevelAtSleepPoint(const FactoryDbo& factoryDbo, const WorkerDbo& workerDbo) {
    const double supply = GetSupply(factoryDbo);
    const double others = factoryDbo.GetTotalMineralRequirementPerSecond() - workerDbo.MineralRequirementPerSecond;
    // Starts one below the present level because `Bisect` does not return its lower end; a factory
    // that is already short thus answers with the present level. If the need never passes the
    // supply, the answer is the limit.
    return Bisect(workerDbo.Level - 1, WORKER_LEVEL_LIMIT,
                  [&](int level) { return others + workerDbo.CalculateNthLevelMineralRequirement(level) <= supply; });
}

bool GetCalculatedFrequency(const FactoryDbo& dbo, int workerIndex, int level, int timeLimitForSingleProduct) {
    // With 7 supplied seconds, a speed of 0.2 makes 1.4 products and passes, while 0.1 makes 0.7
    // and fails. The other workers are tested too, because the seconds depend on the need of them
    // all.
    const auto seconds = static_cast<float>(GetSuppliedSeconds(dbo, workerIndex, level, timeLimitForSingleProduct));
    return std::ranges::all_of(UnlockedPrefix(dbo), [&](const auto& worker) {
        const int workerLevel = worker->SlotIndex == workerIndex ? level : worker->Level;
        return worker->CalculateNthLevelProductionSpeed(workerLevel) * seconds >= 1;
    });
}

double GetDeliveredMineralPerSecondSpecificLevel(const FactoryDbo& dbo, int levelShip, int levelFactory) {
    return GetDelivery(*dbo.TransporterDbo, levelShip, dbo.CalculateNthLevelMineralCapacity(levelFactory));
}

double GetDeliveredMineralPerSecondSpecificLevel(const FactoryDbo& dbo, int level) {
    return GetDelivery(*dbo.TransporterDbo, level, dbo.TransporterDbo->CalculateNthLevelMineralCapacity(level));
}

double GetGhostSleepPoint(const FactoryDbo& factoryDbo, int targetLevel, WarningBarType warningBarType) {
    switch (warningBarType) {
    case WarningBarType::Transporter: return GetDeliveredMineralPerSecondSpecificLevel(factoryDbo, targetLevel);
    case WarningBarType::Factory:
        return GetDeliveredMineralPerSecondSpecificLevel(factoryDbo, factoryDbo.TransporterDbo->Level, targetLevel);
    }
    return 0;
}

int GetTransporterLevelWithAdequateMineralOnNthLevel(const FactoryDbo& dbo, int workerIndex, int level) {
    const double need = GetNeed(dbo, workerIndex, level);
    // Answers with at least the next level while there is one, and with `MaxLevel` when even that
    // brings too little.
    return Bisect(dbo.TransporterDbo->Level, dbo.TransporterDbo->MaxLevel,
                  [&](int shipLevel) { return GetDeliveredMineralPerSecondSpecificLevel(dbo, shipLevel) < need; });
}

int GetFactoryLevelWithAdequateMineralOnNthLevel(const FactoryDbo& dbo, int transporterLevel,
                                                 double totalRequiredMineral) {
    return Bisect(dbo.Level, dbo.MaxLevel, [&](int level) {
        return GetDeliveredMineralPerSecondSpecificLevel(dbo, transporterLevel, level) < totalRequiredMineral;
    });
}

double GetAverageUnitPriceForFactory(const FactoryDbo& factoryDbo, double totalProductionSpeed, bool withBoost) {
    double price = 0;
    // Incomes over the common total: 20 and 5 per second at 5 products per second give 4 + 1 = 5.
    // The total must not be 0 once a worker is unlocked.
    for (const auto& worker : UnlockedPrefix(factoryDbo))
        price += worker->GetIncomingSoftCurrencyValuePerSecond(withBoost) / totalProductionSpeed;
    return price;
}

double CalculateEarningRate(const FactoryDbo& factoryDbo, int workerIndex, int targetLevel) {
    double made = 0;
    double sold = 0;
    double need = 0;
    int workerCount = 0;
    for (const auto& worker : factoryDbo.WorkerDboList) {
        if (worker->Locked)
            continue;
        const bool isUpgraded = worker->SlotIndex == workerIndex;
        const float speed =
            isUpgraded ? worker->CalculateNthLevelProductionSpeed(targetLevel) : worker->ProductProducePerSecond;
        const float distance = Config::PRODUCT_SELL_TIME_CONSTANT + static_cast<float>(worker->SlotIndex) +
                               Config::PRODUCT_SELL_TIME_CONSTANT_DIFF;
        const float travelSeconds = distance / factoryDbo.ProductLineSpeed;
        made += speed;
        sold += travelSeconds > 1 / speed ? speed : 1 / travelSeconds;
        need +=
            isUpgraded ? worker->CalculateNthLevelMineralRequirement(targetLevel) : worker->MineralRequirementPerSecond;
        ++workerCount;
    }
    const bool isUnlimited = BoosterHelper::HasBooster(BoosterCategory::Booster, BoosterType::Unlimited_Mineral);
    // With the booster the supply no longer limits the earnings. Without it, a supply of 30 for a
    // need of 40 leaves three quarters of them.
    const double suppliedShare = isUnlimited ? 1 : std::fmin(factoryDbo.Get_m_speed_fs() / need, 1);
    const double products = sold > made / workerCount ? made : sold;
    return products * GetAverageUnitPriceForFactory(factoryDbo, made, true) * suppliedShare /
           Config::IDLE_CASH_DEC_VALUE_RATIO;
}

} // namespace vantrel::FeatureCalculator
