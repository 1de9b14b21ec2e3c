/*
 * Checks the figures that are derived from configuration: prices, mineral needs, capacities,
 * unlock prices and research times. Sweeps over whole lists use Rises and CostRises to show that a
 * figure stays finite and climbs with each level, while other tests recompute single values from
 * the records they build on. Derived fields are stored in the records, so a test that changes a
 * config, a tag or a level behind such a field runs Derive or LoadData before it reads the field
 * again. Totals that are computed on call need no such step.
 */
#include "backend/PlayFabDataStore.h"
#include "data/config/ConfigRepositories.h"
#include "data/config/ConfigRepositoryManager.h"
#include "data/config/InitialDataManager.h"
#include "data/formulas/FeatureCalculator.h"
#include "data/line/FactoryDataHelper.h"
#include "data/line/FactoryRepository.h"
#include "data/line/PlanetDataHelper.h"
#include "data/line/WorkerRepository.h"
#include "support/game/BackendTest.h"
#include "world/product/ProductHelper.h"

namespace vantrel {
namespace {

using FeatureCalculator::CalculateNthUpgradeCost;
using DerivationTest = DataTest;

// Calls valueAt for levels 1 to maxLevel and stops at the first value that does not exceed the one
// before. The start value of 0 means that level 1 must already be positive. With a maxLevel below
// 1 the loop never runs and the result is success, so callers have to make sure there are levels
// to check.
testing::AssertionResult Rises(int maxLevel, const std::function<double(int)>& valueAt) {
    double previous = 0;
    for (int level = 1; level <= maxLevel; ++level) {
        const double value = valueAt(level);
        // The condition is written as a negation so that NaN fails too, because each comparison
        // with NaN is false. The bound rejects infinity and values close to the largest double,
        // about 1.8e308.
        if (!(value > previous && value < 1e305))
            return testing::AssertionFailure() << value << " at level " << level << " follows " << previous;
        previous = value;
    }
    return testing::AssertionSuccess();
}

// Works for any record with MaxLevel, BaseCost and UpgradeCostRate, which lets workers, factories
// and transporters share one check of their upgrade costs.
template <class Department>
testing::AssertionResult CostRises(const Department& department) {
    return Rises(department.MaxLevel, [&](int level) {
        return CalculateNthUpgradeCost(department.BaseCost, department.UpgradeCostRate, level);
    });
}

TEST_F(DerivationTest, EveryWorkersPricesAreFiniteAndRiseWithEveryLevel) {
    const auto& workers = Repositories().Worker->DboCollection().WorkerDboList;
    // Without a fixed count, an empty or shortened list would pass the loop below unnoticed.
    ASSERT_EQ(workers.size(), 120u);
    double previousPrice = 0;
    for (const auto& worker : workers) {
        SCOPED_TRACE(worker->Id);
        ASSERT_GT(worker->MaxLevel, 1);
        EXPECT_TRUE(CostRises(*worker));
        EXPECT_TRUE(Rises(worker->MaxLevel, [&](int n) { return worker->CalculateNthLevelWorkersProductPrice(n); }));
        EXPECT_TRUE(Rises(worker->MaxLevel, [&](int n) { return worker->CalculateNthLevelMineralRequirement(n); }));
        // Rises wants a first value above 0. Adding 100 lets a ratio begin at 0, or a little below
        // it, and leaves the order of the levels as it is.
        EXPECT_TRUE(Rises(6, [&](int n) { return 100 + worker->ProductDbo->GetLevelData(n).IncrementRatio; }));
        EXPECT_EQ(worker->IsFree, worker->GetWorkerIndex() == 0);
        // The first worker of a factory is free but still carries a positive price, and the
        // comparison starts anew there. The next worker must then cost more than that free one,
        // and so on along the list.
        EXPECT_GT(worker->Price, worker->IsFree ? 0 : previousPrice);
        EXPECT_GT(worker->GetNextRewardLevel(), 1);
        previousPrice = worker->Price;
    }
}

TEST_F(DerivationTest, FactoriesTransportersAndBaseStationsRiseToo) {
    for (const auto& factory : Repositories().Factory->DboCollection().FactoryDboList) {
        SCOPED_TRACE(factory->Id);
        const TransporterDbo& transporter = *factory->TransporterDbo;
        EXPECT_TRUE(CostRises(*factory));
        EXPECT_TRUE(CostRises(transporter));
        EXPECT_TRUE(Rises(transporter.MaxLevel, [&](int n) { return transporter.CalculateLoadingSpeed(n); }));
        EXPECT_GT(factory->CalculateNthLevelMineralCapacity(2), factory->MineralCapacity);
        EXPECT_GT(transporter.CalculateNthLevelMineralCapacity(2), transporter.MineralCapacity);
    }
    for (int sector = 1; sector <= 3; ++sector) {
        BaseStationDbo& station = *Sector(sector).PlanetDbo->BaseStationDbo;
        EXPECT_EQ(station.GetMaxLevel(), 32);
        EXPECT_TRUE(Rises(32, [&](int level) { return station.CalculatePlanetUpgradeCost(level); }));
        // Base costs change every eight levels. Level 8 is the last step on base 0, seven rate
        // steps above level 1, and level 9 is exactly base 1. Since Rises covers levels 1 to 32,
        // each new base must also exceed the cost just before it.
        EXPECT_DOUBLE_EQ(station.CalculatePlanetUpgradeCost(8),
                         station.CalculatePlanetBaseCost(0) * std::pow(station.CalculatePlanetUpgradeCostRate(1), 7));
        EXPECT_EQ(station.CalculatePlanetUpgradeCost(9), station.CalculatePlanetBaseCost(1));
    }
}

TEST_F(DerivationTest, PricesBuildOnTheWorkerBeforeAndOnThePayingSector) {
    const WorkerDbo& first = Worker(0);
    // A worker's base cost is what the worker before it costs at the level required for the
    // purchase, hence the exponent of that level minus 1.
    EXPECT_DOUBLE_EQ(Worker(1).BaseCost,
                     first.BaseCost * std::pow(double{first.UpgradeCostRate}, Worker(1).WorkerLevelForPurchase - 1));
    EXPECT_DOUBLE_EQ(Worker(1).Price, Worker(1).BaseCost * first.NextBuildDuration);
    // The chain continues across factories: the first worker of the second factory is priced from
    // the eighth worker of the first, times a multiplier from the first worker's record.
    EXPECT_DOUBLE_EQ(Worker(0, 1).Price, Worker(7, 0).BaseCost * first.NextFactoryWorkerMultiplier.at(1));
    EXPECT_DOUBLE_EQ(Worker(0, 1).BaseMineralRequirement, first.BaseMineralRequirement * 1e14);

    // Copied before Derive overwrites it. The prices build on one another by multiplication, so
    // doubling the first worker's base cost has to double the unlock price of sector 2 exactly.
    const double unlockPrice = Sector(2).UnLockPrice;
    ConfigRepositoryManager::Instance().Worker->GetWorkerConfigDbo("1")->BaseCost *= 2;
    Derive();
    EXPECT_DOUBLE_EQ(Sector(2).UnLockPrice, 2 * unlockPrice);
}

TEST_F(DerivationTest, TheOverridesHoldAtLevelOneOnly) {
    TransporterDbo& transporter = *Factory().TransporterDbo;
    EXPECT_EQ(Factory().MineralCapacity, 50);
    EXPECT_EQ(transporter.MineralCapacity, 25);
    EXPECT_EQ(transporter.MineralDeployCountPerSecond, 12.5);

    // At level 1 the capacities are the fixed 50 and 25. From level 2 the factory's capacity
    // follows from its transporter, as capacity times visits, so both levels are raised before
    // deriving again.
    Factory().Level = transporter.Level = 2;
    Derive();
    EXPECT_EQ(Factory().MineralCapacity, transporter.MineralCapacity * transporter.VisitCount);
    EXPECT_GT(transporter.MineralDeployCountPerSecond, 12.5);
}

TEST_F(DerivationTest, TheBackendsTuningIsUsedAndKeptUnlessItIsUnusable) {
    InitialDataManager& manager = InitialDataManager::Instance();
    // The entry for sector 1 carries nothing but its id, while the one for sector 2 is filled in.
    // Among the sectors, "9" matches no record and is logged, and "3" differs from "2" in naming
    // no RequiredSectorCashId, so its duration is not taken.
    manager.Update_ProductConfig({{.SectorId = "1"}, {"2", {1, 2, 3, 4, 5}, 1600, 100, 5, 5, {9, 8, 7, 6, 5}}});
    manager.Update_SectorConfig({{.SectorId = "2", .RequiredSectorCashId = "1", .UnlockDuration = 7},
                                 {.SectorId = "9"},
                                 {.SectorId = "3", .UnlockDuration = 7}});
    // The order matters: the received tuning is handed over first, then applied to the configs,
    // and LoadData builds the records from them last.
    ConfigRepositoryManager::Instance().OnInitializerManagerReady();

    LoadData();

    ProductDbo& product = *Worker(0, 0, 2).ProductDbo;
    product.Level = 3;
    EXPECT_EQ(product.GetLevelData(4).LevelRequirement, 3);
    // Level 3 picks the third of {9, 8, 7, 6, 5}, which is 7 hours. The sector's UnlockDuration of
    // 7 below is in minutes and gives 420 seconds.
    EXPECT_EQ(product.GetResearchDurationTotalSeconds(), 7 * 3600);
    EXPECT_DOUBLE_EQ(ProductHelper::GetUnitPrice(product, true), product.UnitPrice * 3);
    EXPECT_EQ(Sector(2).GetUnlockDuration(), 420);
    EXPECT_NE(Sector(3).UnLockDuration, 7);
    EXPECT_TRUE(WasLogged("sectorConfigDbo is NULL! (config.SectorId: 9)"));
}

TEST_F(BackendTest, NewFeatureBannersNeedThePlayersTag) {
    // NewFeature is set while deriving, so each count derives first and then reflects the tags of
    // that moment.
    const auto countBanners = [] {
        Derive();
        return std::ranges::count_if(Factory().WorkerDboList, [](const auto& worker) { return worker->NewFeature; });
    };
    auto& tags = PlayFabDataStore::Instance().Tags;
    tags = std::vector{PlayFabDataStore::GetPlayFabPlayerTag(PlayFabPlayerTag::ShowNewFeatureBanner)};
    EXPECT_GT(countBanners(), 0);
    // The list is emptied but still present, which must hide the banners just as a list without
    // the tag would.
    tags->clear();
    EXPECT_EQ(countBanners(), 0);
}

TEST_F(DerivationTest, OnlyWhatIsUnlockedCounts) {
    // A factory that is not open yet produces nothing, yet its profit rate is 1, the neutral value
    // for a factor.
    EXPECT_EQ(FactoryDataHelper::GetRealFactoryProductionSpeed(Factory()), 0);
    EXPECT_EQ(FactoryDataHelper::GetProfitRate(Factory()), 1);

    FactoryDbo& factory = OpenFactory(2);
    Worker(0, 1).Locked = false;
    // Both factories get a level of two intervals and one more. The total is 2 and not 4, because
    // the second factory is still locked.
    factory.Level = Factory(1).Level = 2 * factory.LevelRewardConfig->LevelInterval + 1;
    // Three workers stand at exactly one interval. Worker(2) is locked and drops out, which leaves
    // 1 + 1 = 2 from the two unlocked ones.
    Worker(0).Level = Worker(2).Level = Worker(0, 1).Level = Worker().LevelRewardConfig->LevelInterval;
    // A worker with a malfunction needs no minerals, so the factory's need is that of Worker(0)
    // alone. It is still found as the next worker.
    Worker(1).MechState = WorkerMechState::WorkerMalfunction;

    EXPECT_EQ(PlanetDataHelper::GetTotalLevelFraction_Factory(Sector()), 2);
    EXPECT_EQ(PlanetDataHelper::GetTotalLevelFraction_Worker(Sector()), 2);
    EXPECT_TRUE(FactoryDataHelper::HasUnlockedWorker("1", 1));
    EXPECT_FALSE(FactoryDataHelper::HasUnlockedWorker("1", 8));
    EXPECT_EQ(factory.GetTotalMineralRequirementPerSecond(), Worker(0).MineralRequirementPerSecond);
    EXPECT_EQ(Repositories().Worker->GetNextWorkerDbo(Worker(0)).Get(), &Worker(1));
    // Going forward stops at a locked worker, whereas going back from Worker(4) returns Worker(3)
    // although both are locked.
    EXPECT_FALSE(Repositories().Worker->GetNextWorkerDbo(Worker(1)));
    EXPECT_EQ(Repositories().Worker->GetPreviousWorkerDbo(Worker(4)).Get(), &Worker(3));
}

} // namespace
} // namespace vantrel
