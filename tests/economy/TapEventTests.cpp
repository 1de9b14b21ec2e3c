/*
 * Plays the events that the player answers by tapping: the world click, the broken worker and the
 * passing spaceship. Time runs in frames of one second, so waits can be compared as whole numbers.
 * World click and spaceship exclude each other, and the end of one lets the waiting other begin,
 * so tests of one keep the other away by a distant due time or by advertisements that do not load.
 */
#include "data/Config.h"
#include "data/line/SectorDbo.h"
#include "economy/idle/IdleCashManager.h"
#include "economy/taps/ClickUIManager.h"
#include "economy/taps/SpaceshipManager.h"
#include "platform/ads/AdNetwork.h"
#include "shell/ManagerContainer.h"
#include "shell/states/MainGameState.h"
#include "shell/states/StateContainer.h"
#include "support/game/GameTest.h"

namespace vantrel {
namespace {

class TapEvents : public GameTest {
protected:
    /// The next world click is due that many seconds after the start.
    void StartWithWorldClickIn(double seconds) {
        // The due time is written in Prepare, as part of the state that the game starts with.
        StartGame({.Prepare = [seconds] {
            OpenFactory(2);
            WorldClick().NextEventTime = DateTime::UtcNow().AddSeconds(seconds);
        }});
    }

    static ClickUIManager& Taps() { return *Managers().ClickUI; }
    static WorldClickDbo& WorldClick() {
        return *Repositories().Click->GetClickDbo<WorldClickDbo>(ClickId::WorldClick);
    }
    static double Earnings() { return Managers().IdleCash->GetEarningRate(true); }

    /// In frames of a second; the limit when it never holds.
    int SecondsUntil(const std::function<bool()>& condition, int limit = 200) {
        // The condition is tested before each frame, so one that already holds gives 0.
        int seconds = 0;
        for (; seconds < limit && !condition(); ++seconds)
            RunFrames(1, 1);
        return seconds;
    }

    int SecondsUntilWorldClick(bool isActive) {
        return SecondsUntil([isActive] { return Taps().IsWorldClickEventActive() == isActive; });
    }
};

TEST_F(TapEvents, AWorldClickComesRunsOutAndPaysOnlyWhenCharged) {
    StartWithWorldClickIn(-100);
    // A spaceship on the screen would hold the world click back.
    App().Provided<AdNetwork>().Condition = AdCondition::NoFill;
    double paid = 0;
    Taps().OnWorldClickIndicatorWorldClickGiveRewardEvent.Add(
        this, [&](const WorldClickIndicatorWorldClickGiveRewardEventArgs& args) { paid += args.SectorCashCount; });
    // Although long overdue, the event comes only 30 seconds after the start. It then lasts 20
    // seconds and ends unpaid.
    EXPECT_EQ(SecondsUntilWorldClick(true), 30);
    EXPECT_EQ(SecondsUntilWorldClick(false), 20);
    EXPECT_EQ(paid, 0);

    // The pause between two events is 180 seconds and goes on during an absence: 170 away and 10
    // in play.
    Away(170);
    EXPECT_EQ(SecondsUntilWorldClick(true), 10);
    const double cash = Sector().SoftCurrency;
    Taps().FinishWorldClickEvent(true);
    EXPECT_DOUBLE_EQ(paid, 120 * Earnings());
    EXPECT_DOUBLE_EQ(Sector().SoftCurrency, cash + paid);

    // One second more than the pause, so the event is already active on return.
    Away(181);
    EXPECT_TRUE(Taps().IsWorldClickEventActive());
}

TEST_F(TapEvents, AWorldClickWaitsForASpaceshipToLeave) {
    StartWithWorldClickIn(10);
    AnimConfig::IS_UFOROCKET_ACTIVE() = true;
    // Five seconds past the due time, the event is held at Ready because a ship is on the screen.
    RunFrames(15, 1);
    EXPECT_EQ(WorldClick().State, WorldClickState::Ready);
    States().MainGameState->OnResetSpaceShipTimerEvent();
    EXPECT_TRUE(Taps().IsWorldClickEventActive());
}

TEST_F(TapEvents, TenTapsRepairAWorkerAndAnIgnoredOneRecoversUnpaid) {
    StartWithWorldClickIn(1000);
    Action tap;
    std::vector<int> endings;
    Taps().OnShowWorkerMalfunctionIndicatorRequestedEvent.Add(
        this, [&](const ShowWorkerMalfunctionIndicatorRequestedEventArgs& args) {
            tap = args.OnWorkerMalfunctionIndicatorBtnFixClicked;
        });
    Taps().OnHideWorkerMalfunctionIndicatorRequestedEvent.Add(
        this, [&](const HideWorkerMalfunctionIndicatorRequestedEventArgs& args) { endings.push_back(args.TapCount); });
    // The stored tap action doubles as the sign of a breakdown, which is why it is emptied before
    // waiting for the next one.
    const auto isBroken = [&] { return tap != nullptr; };

    const int wait = SecondsUntil(isBroken);
    ASSERT_TRUE(wait >= 60 && wait < 100) << wait;
    const double cash = Sector().SoftCurrency;
    // Only the first ten taps count, each paying one second of earnings. No frame runs in between,
    // so nothing else is added to the cash.
    for (int i = 0; i < 25; ++i)
        tap();
    EXPECT_DOUBLE_EQ(Sector().SoftCurrency, cash + 10 * Earnings());

    tap = nullptr;
    ASSERT_LT(SecondsUntil(isBroken), 100);
    tap();
    EXPECT_EQ(SecondsUntil([&] { return endings.size() == 2; }), 30);
    // The first breakdown ended by its tenth tap, the second by itself after 30 seconds with a
    // single tap.
    EXPECT_EQ(endings, (std::vector{10, 1}));
}

using Spaceships = TapEvents;

TEST_F(Spaceships, APackageHoldsExactlyItsShareOfRocketTurns) {
    // The last case asks for nine rockets in five turns and gets five, as the count is limited to
    // the package's size.
    for (const auto& [count, rockets] : {std::pair{0, 0}, {2, 2}, {9, 5}}) {
        const std::vector<bool> package = SpaceshipManager::CreateDeterministicPackage(5, count);
        EXPECT_EQ(package.size(), 5u);
        EXPECT_EQ(std::ranges::count(package, true), rockets);
    }
}

TEST_F(Spaceships, APackageDrawsOncePerRocketTurnFromWhatIsLeft) {
    // Ten turns, three rockets: draws from pools of ten, nine and eight, and no other use of the generator.
    Random expected = App().Random();
    std::vector<int> pool{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::vector<bool> rockets(10, false);
    for (int left = 10; left > 7; --left) {
        const auto position = pool.begin() + expected.Range(0, left);
        // The turn has to be read before the erase, which makes the iterator invalid.
        rockets.at(static_cast<std::size_t>(*position)) = true;
        pool.erase(position);
    }

    EXPECT_EQ(SpaceshipManager::CreateDeterministicPackage(10, 3), rockets);
    // Both generators stand at the same point only if the package made exactly three draws.
    EXPECT_EQ(App().Random().Next(), expected.Next());
}

TEST_F(Spaceships, EachWaitIsUsedOnceAndNoShipComesWithoutAnAdvertisement) {
    StartWithWorldClickIn(1000);
    int rockets = 0;
    // In the planet's place, so that a ship leaves when the test says.
    auto& roll = Managers().Spaceship->OnRollForUFORocketSequence;
    roll.Clear();
    roll.Add(this, [&](const RollForSpaceshipSequenceEventArgs& args) {
        rockets += args.SpaceShipType == SpaceShipType::Rocket;
    });

    std::vector<int> waits;
    for (int ship = 1; ship <= 3; ++ship) {
        waits.push_back(SecondsUntil([&] { return rockets == ship; }));
        States().MainGameState->OnResetSpaceShipTimerEvent();
    }
    // The order of the waits is left to chance, so they are sorted; each of the three lengths must
    // turn up once.
    std::ranges::sort(waits);
    EXPECT_EQ(waits, (std::vector{60, 75, 90}));

    App().Provided<AdNetwork>().Condition = AdCondition::NoFill;
    // Longer than the longest wait of 90 seconds, so a ship would have come if an advertisement
    // had been there.
    RunFrames(100, 1);
    EXPECT_EQ(rockets, 3);
    App().Provided<AdNetwork>().Condition = AdCondition::Working;
    EXPECT_LE(SecondsUntil([&] { return rockets == 4; }), 90);
}

TEST_F(Spaceships, ARocketWaitsForTheWorldClickToEnd) {
    StartWithWorldClickIn(1000);
    int rolls = 0;
    Managers().Spaceship->OnRollForUFORocketSequence.Add(this, [&] { ++rolls; });
    // The cool-down's timer is running, so this event lasts until it is finished.
    Taps().StartWorldClickEvent();
    // Again longer than any wait, so the rocket is due and held back; finishing the event releases
    // it at once, without another frame.
    RunFrames(100, 1);
    EXPECT_EQ(rolls, 0);
    Taps().FinishWorldClickEvent(false);
    EXPECT_EQ(rolls, 1);
}

TEST_F(Spaceships, AShipThatLeavesDuringTheFirstTutorialStartsNothing) {
    StartGame({.IsPastTutorial = false});
    // No ship has been launched at this point, and the reset must still return without throwing.
    EXPECT_NO_THROW(States().MainGameState->OnResetSpaceShipTimerEvent());
}

} // namespace
} // namespace vantrel
