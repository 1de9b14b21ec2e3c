#include "data/booster/BoosterRepository.h"
#include "economy/boosters/BoosterHelper.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/research/ResearchProductManager.h"
#include "framework/util/ZTimeUtil.h"
#include "monetization/removeads/RemoveAdsManager.h"
#include "monetization/store/StoreManager.h"
#include "support/game/GameTest.h"

#include <gmock/gmock.h>

namespace vantrel {
namespace {

/// A first research takes this long, and costs a gem a minute to skip.
constexpr double HOUR = 3600;
constexpr double DAY = 24 * HOUR;
constexpr auto BOOSTER = "vcp_booster_cash_3x_15m";
constexpr int BOOSTER_PRICE = 60;
constexpr double BOOSTER_SECONDS = 15 * 60;

class TimersTest : public GameTest {
protected:
    static ResearchProductManager& Research() { return *Managers().Research; }
    static const Shared<ProductDbo>& Product() { return Worker().ProductDbo; }
    static int Gems() { return Managers().Currency->HardCurrencyValue(); }
    static int SkipPrice() { return Research().CalculateSkipWith_HardCurrencyPrice(*Product(), true); }

    void UseBooster() {
        CallBackend("PurchaseItem", fmt::format(R"({{"CatalogVersion": "StoreCatalog_v2", "ItemId": "{}",
                                                     "VirtualCurrency": "HC", "Price": {}}})",
                                                BOOSTER, BOOSTER_PRICE));
        Managers().Store->OnPurchaseVCPItemSuccessEvent({BOOSTER});
        RunFrames(3);
        Managers().Booster->Use(BOOSTER, 1);
        ASSERT_TRUE(
            RunUntil([] { return BoosterHelper::HasBooster(BoosterCategory::Booster, BoosterType::Cash_Multiplier); }));
    }

    static double BoosterSecondsLeft() {
        return BoosterHelper::GetTotal_TimeLeft(BoosterCategory::Booster, BoosterType::Cash_Multiplier);
    }
};

/// The device's clock set back between two sessions, or during one, as a machine that keeps its hardware clock in
/// local time, a change to summer time or a player does it: no countdown grows, no price with it, and no time away
/// is paid twice.
class DeviceClockTest : public TimersTest, public testing::WithParamInterface<double> {};

TEST_P(DeviceClockTest, AResearchResumedUnderAClockSetBackShowsAndCostsNoMoreThanItsHour) {
    StartGame({.Gems = 100});
    Research().StartResearch_Request(Product());
    ASSERT_TRUE(RunUntil([] { return Research().IsResearchInProgress(); }));
    RunFor(60);

    RestartGame(-GetParam());
    ASSERT_TRUE(Research().IsResearchInProgress());
    EXPECT_LE(Research().TimerCounter(), HOUR - 59);
    const int price = SkipPrice();
    EXPECT_LE(price, 60);

    // The price shown is the price charged, and a new player's gems pay it.
    Research().SkipWith_HardCurrency_Request(Product(), {});
    ASSERT_TRUE(RunUntil([] { return Product()->Level == 2; }));
    EXPECT_EQ(Gems(), 100 - price);
}

TEST_P(DeviceClockTest, ABoosterCountsNoLongerThanItsQuarterWhenTheClockGoesBackDuringPlayOrBetween) {
    StartGame({.Gems = 1000});
    UseBooster();
    RunFor(60);
    Clock.Advance(-GetParam());
    RunFor(1);
    EXPECT_LE(BoosterSecondsLeft(), BOOSTER_SECONDS - 60);
    RestartGame(-GetParam());
    EXPECT_LE(BoosterSecondsLeft(), BOOSTER_SECONDS - 60);
    EXPECT_GT(BoosterSecondsLeft(), 0);
}

TEST_P(DeviceClockTest, ASessionUnderAClockSetBackPaysNoTimeAwayThenOrAgainLater) {
    StartGame({.Prepare = [] { OpenFactory(1); }});
    RunFor(1.5);
    const double rate = Factory().LastIdleCashBase;
    ASSERT_GT(rate, 0);

    // A short session under the clock set back pays nothing: within the same boot, or after one under that clock.
    RestartGame(-GetParam());
    EXPECT_EQ(Sector().IdleCashValue, 0);
    RebootGame(0);
    EXPECT_EQ(Sector().IdleCashValue, 0);
    RunFor(60);

    // The clock right again after a boot half an hour after the session ended.
    RebootGame(30 * 60, GetParam());
    EXPECT_NEAR(Sector().IdleCashValue, rate * 30 * 60, rate * 2);
}

/// The device's clock moved while the game runs, two seconds of play apart, by amounts that do not cancel: none of it
/// is time, and what the game runs by the device's clock never is, after a pause either.
class DeviceClockMovesTest : public TimersTest, public testing::WithParamInterface<std::vector<double>> {
protected:
    struct Left {
        double Research = 0;
        double Booster = 0;
        double AdFree = 0;
    };

    static Left TimeLeft() {
        const RemoveAdsManager& removeAds = *Managers().RemoveAds;
        const auto adFreeLeft = [&] {
            const Shared<RemoveAdsDbo> adFree = removeAds.ActiveRemoveAds();
            return ZTimeUtil::SecondsLeft(adFree->StartDate, adFree->EndDate);
        };
        return {.Research = Research().IsResearchInProgress() ? Research().TimerCounter() : 0,
                .Booster = BoosterSecondsLeft(),
                .AdFree = removeAds.IsActive() ? adFreeLeft() : 0};
    }
};

TEST_P(DeviceClockMovesTest, TimersLoseOnlyTheSecondsPlayed) {
    StartGame({.Gems = 1000, .SeesOffers = true});
    Research().StartResearch_Request(Product());
    ASSERT_TRUE(RunUntil([] { return Research().IsResearchInProgress(); }));
    UseBooster();
    Managers().RemoveAds->RequestCommad_GiveFreeRemoveAdsReward();
    ASSERT_TRUE(RunUntil([] { return Managers().RemoveAds->IsActive(); }));
    const Left before = TimeLeft();
    const int price = SkipPrice();
    ASSERT_GT(before.AdFree, 0);

    double played = 0;
    for (const double seconds : GetParam()) {
        Clock.Shift(seconds);
        RunFor(2);
        played += 2;
    }
    // A resume reads every timer again.
    Away(5);
    played += 5 + FRAME;
    const Left after = TimeLeft();
    EXPECT_NEAR(before.Research - after.Research, played, 1.1);
    EXPECT_NEAR(before.Booster - after.Booster, played, 1.1);
    EXPECT_NEAR(before.AdFree - after.AdFree, played, 1.1);
    EXPECT_EQ(SkipPrice(), price);
    EXPECT_TRUE(BoosterHelper::HasBooster(BoosterCategory::Booster, BoosterType::Cash_Multiplier));
}

INSTANTIATE_TEST_SUITE_P(, DeviceClockMovesTest,
                         testing::Values(std::vector<double>{-3600, 3599}, std::vector<double>{-600, 599},
                                         std::vector<double>{-3600, 3599, -3600, 3599}, std::vector<double>{60},
                                         std::vector<double>{600}, std::vector<double>{DAY},
                                         std::vector<double>{600, -300}),
                         [](const testing::TestParamInfo<std::vector<double>>& info) {
                             std::string name;
                             for (const double seconds : info.param)
                                 name += fmt::format("{}{}", seconds < 0 ? "Back" : "Forward",
                                                     static_cast<int>(std::abs(seconds)));
                             return name;
                         });

INSTANTIATE_TEST_SUITE_P(, DeviceClockTest, testing::Values(10 * 60, 2 * HOUR, DAY),
                         [](const testing::TestParamInfo<double>& info) {
                             return fmt::format("{}s", static_cast<int>(info.param));
                         });

} // namespace
} // namespace vantrel
