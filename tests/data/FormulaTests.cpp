/*
 * Checks the arithmetic behind upgrades, rewards, skip costs and mineral supply. The plain Formula
 * tests call functions with fixed numbers and need no game data, while the FormulaTest ones open
 * factories and set levels in the loaded records. Where a function computes a limit directly, the
 * tests confirm it from the other side: by buying with the exact price, by searching level by
 * level, or by checking that the neighbouring level falls on the other side of the limit.
 */
#include "data/formulas/FeatureCalculator.h"
#include "data/title/GameConfigRepository.h"
#include "support/game/DataTest.h"

namespace vantrel {
namespace {

using namespace FeatureCalculator;
using FormulaTest = DataTest;

TEST(Formula, ASteppedValueClimbsByItsPatternAndStopsAtItsTop) {
    // The value runs from 2 to 12. With pattern 5 it is still 2 at level 4, 7 at level 5 and 12 at
    // level 10. With pattern 1 it gains one per level, starting from 2 at level 1. Later levels
    // stay at 12.
    const struct {
        int Level, Pattern;
        float Value;
    } cases[] = {{1, 1, 2}, {2, 1, 3}, {11, 1, 12}, {99, 1, 12}, {4, 5, 2}, {5, 5, 7}, {10, 5, 12}, {99, 3, 12}};
    for (const auto& each : cases)
        EXPECT_FLOAT_EQ(CalculateNthValue(each.Level, each.Pattern, 2, 12, 10), each.Value) << each.Level;
    // A pattern of 0 would mean steps of no length, so it is refused with an Error.
    EXPECT_THROW(CalculateNthValue(1, 0, 2, 12, 10), Error);
}

TEST(Formula, TheExactPriceBuysItsLevelAndAnythingLessDoesNot) {
    // The float 1.15f widened to double is not the same number as 1.15. Together with the very
    // small and very large base costs it brings out rounding errors, where an estimate by
    // logarithm can be off by one level.
    for (const double rate : {1.01, double{1.15f}, 2.0})
        for (const double baseCost : {0.7, 3.0, 1e80})
            for (int level = 0; level < 400; level += 7)
                for (const int count : {0, 1, 10, 50}) {
                    const double price = CalculateNthMultiUpgradeCost(baseCost, rate, level, level + count);
                    ASSERT_EQ(CalculateMaxPurchasableLevel(rate, baseCost, price, level), level + count);
                    // The next smaller double must buy one level less. For a count of 0 the price
                    // is already 0, so the result stays at the current level, which is what the
                    // max stands for.
                    ASSERT_EQ(CalculateMaxPurchasableLevel(rate, baseCost, std::nextafter(price, -1), level),
                              std::max(level, level + count - 1));
                }
    EXPECT_EQ(CalculateMaxPurchasableLevel(1.15, 3, -1e9, 5), 5);
    // Buying from level 9 to 10 costs the single upgrade numbered 10: the start level is excluded
    // and the end level included.
    EXPECT_NEAR(CalculateNthMultiUpgradeCost(3, 1.15, 9, 10), CalculateNthUpgradeCost(3, 1.15, 10), 1e-9);
}

TEST(Formula, RoundingGoesToTheNearerMultipleAndKeepsTheHalf) {
    // The 50 is half of the step, so results are hundreds or an exact half. The fraction is cut
    // first: 1249 goes down to 1200, 1250.9 counts as 1250 and stays, and 1251 goes up to 1300.
    EXPECT_EQ(CalculateRoundedValue(1249.9, 50), 1200);
    EXPECT_EQ(CalculateRoundedValue(1250.9, 50), 1250);
    EXPECT_EQ(CalculateRoundedValue(1251, 50), 1300);
    EXPECT_EQ(CalculateRoundedPrestigeCost(345), 340);
    EXPECT_EQ(CalculateRoundedPrestigeCost(12000), 12000);
}

TEST(Formula, LevelRewardsFallDueAtEachInterval) {
    DepartmentDbo department{.Level = 17, .LevelRewardConfig = Share(LevelRewardConfig{.LevelInterval = 10})};
    // From level 17, two more levels make 19, nine tenths of the way from 10 to 20. Three more
    // reach 20, which counts as a full 1 and not as 0 of the next interval.
    EXPECT_FLOAT_EQ(department.GetLevelRewardRatio(2, true), 0.9f);
    EXPECT_EQ(department.GetLevelRewardRatio(3, true), 1);
    EXPECT_EQ(department.GetLevelRewardRatio(25, true), 2);
    EXPECT_EQ(department.GetLevelRewardRatio(25, false), 1);
    EXPECT_EQ(department.GetRewardAmount(35), 2);
    EXPECT_EQ(department.GetRewardAmount(18), 1);
    // Standing exactly on a reward level, that reward is already behind: the next one is at 20 and
    // the progress is 0.
    department.Level = 10;
    EXPECT_EQ(department.GetNextRewardLevel(), 20);
    EXPECT_EQ(department.GetLevelRewardRatio(), 0);
}

TEST(Formula, AProductKnowsItsPicturesAndWhetherItIsResearching) {
    ProductDbo product{.Id = "Product_Cow_S_2", .Level = 2};
    // The picture number is one above the level, 3 for level 2, but level 6 stays at 6. The ending
    // of the id, "_S_2", is left out.
    EXPECT_EQ(product.GetProductSpriteName(), "Product_Cow_3");
    product.Level = 6;
    EXPECT_EQ(product.GetProductSpriteName(), "Product_Cow_6");

    EXPECT_FALSE(product.IsResearching());
    // Having an end time is enough to count as researching, even one long past. It is a negative
    // ResearchTimeLeft that ends it.
    product.ResearchEndTime = DateTime::FromUnixMilliseconds(1);
    EXPECT_TRUE(product.IsResearching());
    product.ResearchTimeLeft = -1;
    EXPECT_FALSE(product.IsResearching());
}

TEST_F(FormulaTest, ASkipCostsEveryPricingStepThatHasBegun) {
    GameConfigDbo& config = *Repositories().GameConfig->GetGameConfigDbo();
    *config.ProductResearch = *config.Sector = {.PriceUpdatePerXSeconds = 6000, .HCValueOfMinute = 2};
    // One step is 6000 seconds, or 100 minutes at 2 each, which makes 200. A second that has only
    // begun is not counted, so 0.9 costs nothing and 12000.9 is two steps. At 12002 the unlock
    // price has moved to its third step, while research moves a little later, by 12004.
    const struct {
        double Seconds;
        int Research, Unlock;
    } cases[] = {{0.9, 0, 0}, {60, 200, 200}, {12000.9, 400, 400}, {12002, 400, 600}, {12004, 600, 600}};
    for (const auto& each : cases) {
        EXPECT_EQ(CalculateProductUpgradeSkipCost(each.Seconds), each.Research) << each.Seconds;
        EXPECT_EQ(CalculateRequiredHCUnlockSkipCost(each.Seconds), each.Unlock) << each.Seconds;
    }
}

TEST_F(FormulaTest, AWorkerMayRiseToTheHighestLevelThatIsSuppliedAndPaidFor) {
    FactoryDbo& factory = OpenFactory(2);
    const auto maxLevel = [&] { return GetWarningData(5, 1, factory, WarningBarType::Factory).MaxWorkerLevel; };
    // With this much cash the supply is the sole limit in the loop below.
    Sector().SoftCurrency = 1e300;
    for (int level = 20; level <= factory.MaxLevel; level += 19) {
        factory.Level = factory.TransporterDbo->Level = level;
        // Walks down from the top to the first level that the supply can feed, which gives a slow
        // but independent answer to compare with MaxWorkerLevel.
        int highest = Worker(1).MaxLevel;
        while (highest > 0 && !GetCalculatedFrequency(factory, 1, highest, 5))
            --highest;
        ASSERT_GT(highest, 0);
        EXPECT_EQ(maxLevel(), highest) << level;
    }

    // Without cash the result falls back to 1, and a worker already above its maximum level gives
    // 0.
    Sector().SoftCurrency = 0;
    EXPECT_EQ(maxLevel(), 1);
    Worker(1).Level = Worker(1).MaxLevel + 1;
    EXPECT_EQ(maxLevel(), 0);
}

TEST_F(FormulaTest, TheSupplyAndTheNeedMeetAtTheSleepPoint) {
    EXPECT_EQ(GetWarningData(5, 0, Factory(), WarningBarType::Factory).AlarmPoint, 0);

    FactoryDbo& factory = OpenFactory(1);
    factory.Level = factory.TransporterDbo->Level = 40;
    const double supply = GetWarningData(5, 0, factory, WarningBarType::Factory).SleepPoint;
    const int level = GetWorkerLevelAtSleepPoint(factory, Worker());
    // The level returned is the first one whose need exceeds the supply, so the level below it
    // must still fit.
    EXPECT_LE(Worker().CalculateNthLevelMineralRequirement(level - 1), supply);
    EXPECT_GT(Worker().CalculateNthLevelMineralRequirement(level), supply);

    const double need = Worker().CalculateNthLevelMineralRequirement(200);
    // This is the lowest transporter level that can feed a worker at level 200: one level less
    // falls short of the need.
    const int shipLevel = GetTransporterLevelWithAdequateMineralOnNthLevel(factory, 0, 200);
    EXPECT_LT(GetGhostSleepPoint(factory, shipLevel - 1, WarningBarType::Transporter), need);
    EXPECT_GE(GetGhostSleepPoint(factory, shipLevel, WarningBarType::Transporter), need);
}

TEST_F(FormulaTest, AFullySuppliedWorkerEarnsATenthWhileIdle) {
    // Dividing by the full earning of level 1 makes the result a plain share, so the tolerance
    // does not depend on the size of the earning.
    EXPECT_NEAR(CalculateEarningRate(OpenFactory(1), 0, 1) / Worker().CalculateNthLevelProductEarning(1), 0.1, 1e-6);
}

} // namespace
} // namespace vantrel
