/*
 * Checks what a sector earns while the game is away. The first tests set the rates, the last time
 * online and the boosters by hand and run the calculation through Earn; the last two go through a
 * real restart, resume and kill. A new result replaces the idle cash that was waiting and is not
 * added to it, which is why Earn can be called repeatedly in one test.
 */
#include "data/booster/BoosterRepository.h"
#include "data/player/OfflineCashManagerRepository.h"
#include "economy/idle/IdleCashManager.h"
#include "economy/idle/OfflineCashInfoData.h"
#include "economy/idle/OfflineManager.h"
#include "support/game/GameTest.h"

namespace vantrel {
namespace {

using enum BoosterType;

constexpr double HOUR = 3600;

struct Boost {
    double Multiplier;
    double TimeLeft;
    BoosterCategory Category = BoosterCategory::Booster;
    BoosterType Type = Cash_Multiplier;
};

class OfflineEarningsTest : public GameTest {
protected:
    OfflineEarningsTest() {
        StartGame({.Prepare = [] { OpenFactory(1); }});
    }

    static void SetRunning(const std::vector<Boost>& boosts) {
        auto& groups = Repositories().Booster->GetActiveBoosterGroupDboList();
        groups.clear();
        for (const Boost& boost : boosts)
            groups.push_back(Share(BoosterGroupDbo{.MultiplierValue = boost.Multiplier,
                                                   .TimeLeft = boost.TimeLeft,
                                                   .Type = boost.Type,
                                                   .Boosters = {Share(ActiveBoosterDbo{.Category = boost.Category})}}));
    }

    /// What the first sector earns in that time, at 1 a second, or 10 with its boosters.
    static double Earn(double seconds) {
        // Ordinary boosters multiply the 1 and the ad campaign the 10, so a total shows which rate
        // was used: 300 seconds of a double campaign pay 300 * 2 * 10 = 6000.
        Factory().LastIdleCashBase = 1;
        Factory().LastIdleCash = 10;
        Sector().LastOnlineTime = DateTime::Now().AddSeconds(-seconds);
        Managers().Offline->StartCalculate();
        return Sector().IdleCashValue;
    }
};

TEST_F(OfflineEarningsTest, FollowTheTimeAwayTheCapAndTheBoosters) {
    // The time counted stops at 2 hours, or at 48 with the manager. A double of 600 seconds over 3
    // hours thus gives 600 * 2 + 6600 = 7800. Two boosters at once each pay for their own time,
    // 1200 and 300, and the remainder starts after the longer one, 1000 - 600 = 400.
    const struct {
        const char* Case;
        double Away;
        bool HasManager;
        std::vector<Boost> Running;
        double Earned;
    } cases[] = {
        {"whole seconds", 59.9, false, {}, 59},
        {"a clock set back", -HOUR, false, {{2, 600}}, 0},
        {"above the cap", 3 * HOUR, false, {}, 2 * HOUR},
        {"below the manager's cap", 3 * HOUR, true, {}, 3 * HOUR},
        {"above the manager's cap", 72 * HOUR, true, {}, 48 * HOUR},
        {"a booster that ends", 3 * HOUR, false, {{2, 600}}, 6600 + 1200},
        {"a booster that lasts", 100, false, {{2, 600}}, 200},
        {"a booster with the manager", 72 * HOUR, true, {{3, 24 * HOUR}}, 96 * HOUR},
        {"two leave one remainder", 1000, false, {{2, 600}, {3, 100}}, 1200 + 300 + 400},
        {"a booster past its end", 100, false, {{5, -50}}, 100},
        {"the ad campaign", 600, false, {{2, 300, BoosterCategory::AdCampaign}}, 300 + 6000},
    };
    for (const auto& each : cases) {
        Repositories().OfflineCashManager->UpdateOfflineCashManagerDbo(
            Share(OfflineCashManagerDbo{.IsActive = each.HasManager}));
        SetRunning(each.Running);
        EXPECT_EQ(Earn(each.Away), each.Earned) << each.Case;
        EXPECT_EQ(Sector().IdleInfo->TotalGain, each.Earned) << each.Case;
    }
}

TEST_F(OfflineEarningsTest, AnExpiredBoosterPaysEachFactoryOfTheFirstSectorOnce) {
    OpenFactory(1, 1).LastIdleCashBase = 2;
    Factory(2).LastIdleCashBase = 1000; // Locked.
    Sector(2).State = SectorState::UnLocked;
    Sector(2).LastOnlineTime = DateTime::Now().AddSeconds(-100);
    OpenFactory(1, 0, 2).LastIdleCashBase = 1;
    Repositories().Booster->GetExpiredBoosterDboList().push_back(Share(ExpiredBoosterDbo{
        .Category = BoosterCategory::Booster, .Type = Cash_Multiplier, .Multiplier = 3, .TimeLeft = 10}));

    // The open factories earn 1 and 2 a second. Ten seconds at triple count as 30 and the other 90
    // as they are, so 3 * 120 = 360.
    EXPECT_EQ(Earn(100), 3 * (30 + 90));
    EXPECT_EQ(Sector().IdleInfo->GetCashGain(BoosterCategory::Booster, Cash_Multiplier), 90);
    EXPECT_EQ(Sector().IdleInfo->GetMultiplier(BoosterCategory::Booster, Cash_Multiplier), 6);
    EXPECT_EQ(Sector().IdleInfo->GetMultiplier(BoosterCategory::AdCampaign, Cash_Multiplier), 1);
    EXPECT_EQ(Sector(2).IdleCashValue, 100);
    // The first calculation used up the expired booster, so the same time now pays 3 * 100.
    EXPECT_EQ(Earn(100), 300);
}

TEST_F(OfflineEarningsTest, MineralsRunDownOnlyOnceTheUnlimitedSupplyHasEnded) {
    // The need is half a unit a second above the supply. Of 620 seconds the unlimited supply
    // covers 600, so 20 take 10 from the 100. The 3000 uncovered seconds of an hour would take
    // 1500, and the storage stops at 0.
    Worker().MineralRequirementPerSecond = Factory().Get_m_speed_fs() + 0.5;
    Factory().MineralCapacity = 500;
    Factory().MineralStorage = 100;
    SetRunning({{1, 600, BoosterCategory::Booster, Unlimited_Mineral}});

    Earn(600);
    EXPECT_EQ(Factory().MineralStorage, 100);
    Earn(620);
    EXPECT_NEAR(Factory().MineralStorage, 90, 1e-6);
    Earn(HOUR);
    EXPECT_EQ(Factory().MineralStorage, 0);
}

TEST_F(OfflineEarningsTest, AreWaitingAfterARestartAndAfterAResume) {
    RunFor(1.5);
    const double rate = Factory().LastIdleCashBase;
    ASSERT_GT(rate, 0);

    RestartGame(3 * HOUR);
    // Three hours away are cut to the two of the cap. The resume below then leaves only its own
    // 600 seconds waiting.
    EXPECT_DOUBLE_EQ(Sector().IdleCashValue, rate * 2 * HOUR);
    Away(600);
    EXPECT_DOUBLE_EQ(Sector().IdleCashValue, rate * 600);
}

TEST_F(OfflineEarningsTest, AreNotOfferedAgainAfterACrash) {
    RunFor(1.5);
    RestartGame(HOUR);
    const double earned = Sector().IdleCashValue;
    Managers().IdleCash->GiveIdleCashReward(Sector(), IdleCashCollectType::Default, "test", false);
    RunFrames(1);

    KillGame();
    EXPECT_GE(Sector().SoftCurrency, earned);
    // A hundredth of an hour's earnings is 36 seconds' worth, which leaves room for the moments
    // around the kill but not for the hour being offered a second time.
    EXPECT_LT(Sector().IdleCashValue, earned / 100);
}

} // namespace
} // namespace vantrel
