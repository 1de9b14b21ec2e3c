/*
 * Covers the rate at which a factory earns idle cash, how the cash piles up in a sector and what
 * collecting it pays. The rate is tested on data alone, while the other tests run a started game
 * in which sector 1 is on screen and sector 2 earns out of sight.
 */
#include "data/line/FactoryDbo.h"
#include "data/line/SectorDbo.h"
#include "data/line/WorkerDbo.h"
#include "economy/idle/IdleCashManager.h"
#include "shell/ManagerContainer.h"
#include "support/game/GameTest.h"

namespace vantrel {
namespace {

using FactoryIdleCash = DataTest;

TEST_F(FactoryIdleCash, IsATenthOfWhatTheMineralsAndTheLineAllow) {
    EXPECT_EQ(IdleCashManager::CalculateForFactory(OpenFactory(0, 1)).IdleCash, 0);

    FactoryDbo& factory = OpenFactory(1);
    WorkerDbo& worker = Worker();
    worker.ProductProducePerSecond = 0.5f;
    worker.MineralRequirementPerSecond = 0;
    const double full = worker.GetIncomingSoftCurrencyValuePerSecond(false) / 10;
    EXPECT_DOUBLE_EQ(IdleCashManager::CalculateForFactory(factory).IdleCashBase, full);

    // The worker now needs four times what the factory's mineral speed gives, so a quarter of the
    // full rate is left.
    worker.MineralRequirementPerSecond = factory.Get_m_speed_fs() * 4;
    EXPECT_DOUBLE_EQ(IdleCashManager::CalculateForFactory(factory).IdleCashBase, full / 4);

    // A worker behind a locked one counts in the rate but not in the price, so adds nothing.
    Worker(2).Locked = false;
    Worker(2).ProductProducePerSecond = 0.5f;
    Worker(2).MineralRequirementPerSecond = 0;
    EXPECT_DOUBLE_EQ(IdleCashManager::CalculateForFactory(factory).IdleCashBase, full / 4);
}

class IdleCash : public GameTest {
protected:
    // Both sectors get an open factory, so sector 1 standing still is due to its being on screen
    // and not to a lack of earners.
    IdleCash() {
        StartGame({.Prepare = [] {
            Sector(2).State = SectorState::UnLocked;
            OpenFactory(2, 0, 1);
            OpenFactory(2, 0, 2);
        }});
    }

    static IdleCashManager& Idle() { return *Managers().IdleCash; }
};

TEST_F(IdleCash, PilesUpOnlyInUnlockedSectorsThatAreOffScreen) {
    const double here = Sector(1).IdleCashValue;
    const double there = Sector(2).IdleCashValue;
    const double rate = Idle().GetIdleCash("2", true);
    ASSERT_GT(rate, 0);
    // Cash is added once a second: 3.5 seconds make three payments, and the half keeps the check
    // away from the moment of a fourth.
    RunFor(3.5);
    EXPECT_EQ(Sector(1).IdleCashValue, here);
    EXPECT_NEAR(Sector(2).IdleCashValue - there, 3 * rate, rate / 1000);
    EXPECT_EQ(Sector(3).IdleCashValue, 0);
    EXPECT_DOUBLE_EQ(Idle().GetEarningRate(true), Factory().LastIdleCash * 10);
}

TEST_F(IdleCash, OnlyAWatchedAdvertisementEarnsTheDouble) {
    RunFor(2);
    Idle().ShowRewardedAd();
    RunFor(6);
    EXPECT_TRUE(Idle().WaitForSuccess);
    EXPECT_FALSE(Idle().RewardedAdSuccess);
    Tap("BtnCloseAd");
    RunFor(1);
    // The double hangs on closing the advertisement, not on the time it has been open.
    EXPECT_TRUE(Idle().RewardedAdSuccess);
}

TEST_F(IdleCash, ACollectPaysByItsKindAndSurvivesACrash) {
    using enum IdleCashCollectType;
    // The kind of collect, whether the advertisement was watched, and the factor paid. An
    // advertisement that was not watched pays the plain amount.
    const std::tuple<IdleCashCollectType, bool, double> cases[] = {
        {Default, true, 1}, {Ad, false, 1}, {Ad, true, 2}, {HC, false, 3}};
    for (const auto& [type, hasWatched, factor] : cases) {
        Sector().SoftCurrency = 0;
        Sector().IdleCashValue = 1e9;
        Idle().WaitForSuccess = true;
        Idle().RewardedAdSuccess = hasWatched;
        Idle().GiveIdleCashReward(Sector(), type, "test", false);
        EXPECT_EQ(Sector().SoftCurrency, 1e9 * factor);
        EXPECT_EQ(Sector().IdleCashValue, 0);
        // The payment clears both flags, so one advertisement does not double a later collect.
        EXPECT_FALSE(Idle().WaitForSuccess || Idle().RewardedAdSuccess);
    }
    RunFrames(1);
    KillGame();
    EXPECT_NEAR(Sector().SoftCurrency, 3e9, 1e6);
}

} // namespace
} // namespace vantrel
