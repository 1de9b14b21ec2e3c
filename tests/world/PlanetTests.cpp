/*
 * Plays the planet screen as a whole: factories that open one after another, the UFO and the
 * rocket that cross it, and the shake of the factory list. Factory tests buy a block of base
 * station levels, kill the game and read the locked state that comes back. Ship tests force a ship
 * with the manager's test rolls, then follow its node and count the timer resets that mark a
 * departure. Such counting has to begin after the game has started, since it hangs on the main
 * screen.
 */
#include "WorkerTest.h"
#include "data/Config.h"
#include "economy/idle/IdleCashManager.h"
#include "economy/progress/BaseStationManager.h"
#include "engine/render/DrawOrder.h"
#include "screens/rocket/RocketPopup.h"
#include "shell/states/GameStateController.h"
#include "shell/states/StateContainer.h"
#include "ui/PopupManager.h"
#include "ui/effects/ShakeComponent.h"
#include "world/planet/UFORocketAnimView.h"

namespace vantrel {
namespace {

class PlanetTest : public WorkerTest {
protected:
    /// Buys the base station's levels up to the next factory.
    void FinishStationBlock() {
        // The sum is far beyond what the levels cost, so no upgrade in the loop can fail for lack
        // of cash.
        SetCash(1e200);
        for (int level = 0; level < Managers().BaseStation->Dbo->UpgradeCountPerFactory; ++level)
            Managers().BaseStation->Upgrade();
        RunFrames(1);
    }

    // Asks the root directly because a missing ship is an ordinary answer here and not an error.
    static bool IsFlying(std::string_view ship) { return Root().Find(ship, true) != nullptr; }

    void CountDepartures() {
        MainScreen().OnResetSpaceShipTimerEvent.Add(this, [this] { ++Departures; });
    }

    int Departures = 0;
};

TEST_F(PlanetTest, AFactoryThatTheBaseStationOpenedSurvivesACrashAndCanBeBuilt) {
    StartWith(2);
    RunFor(0.5);
    FinishStationBlock();
    KillGame();
    Managers().Popup->HideAll(); // The block's reward.
    // Two workers are already at work in the first factory, so the next one can be bought at once.
    // With none it would still be waiting, as the next test shows.
    ASSERT_EQ(Factory(1).LockedState, FactoryLockedState::Available);

    Find("FactoryList/Content").AnchoredPosition.Y = 1000;
    RunFor(0.5);
    Tap("BtnUnlock_" + Factory(1).Id);
    RunFor(1);
    EXPECT_TRUE(Factory(1).IsUnlocked());
    // The list was put at 1000 by hand, so ending at 1200 shows that building the factory moved
    // it.
    EXPECT_EQ(Find("FactoryList/Content").LocalPosition().Y, 1200);
}

TEST_F(PlanetTest, TheNextFactoryWaitsForAWorkerInTheOneBefore) {
    StartWith(0);
    FinishStationBlock();
    KillGame();
    Managers().Popup->HideAll(); // The block's reward.
    EXPECT_EQ(Factory(1).LockedState, FactoryLockedState::WaitForAvailable);

    // Buying the first worker meets the missing condition. The second kill then checks that the
    // new state was saved and not just shown.
    Tap(Named("BtnUnlock", 0));
    RunFor(0.5);
    KillGame();
    EXPECT_EQ(Factory(1).LockedState, FactoryLockedState::Available);
}

TEST_F(PlanetTest, EitherShipLeavesByItselfAndMakesWayForTheNext) {
    StartWith(1);
    CountDepartures();
    Managers().Spaceship->TEST_ROLL_UFO();
    // The UFO is still in flight, so this roll must be turned down. Only one ship may be out at a
    // time.
    Managers().Spaceship->TEST_ROLL_ROCKET();
    EXPECT_TRUE(IsFlying("UFO"));
    EXPECT_FALSE(IsFlying("Rocket"));
    ASSERT_TRUE(RunUntil([] { return !IsFlying("UFO"); }, 10));
    EXPECT_EQ(Departures, 1);

    Managers().Spaceship->TEST_ROLL_ROCKET();
    EXPECT_TRUE(IsFlying("Rocket"));
    ASSERT_TRUE(RunUntil([] { return !IsFlying("Rocket"); }, 20));
    EXPECT_EQ(Departures, 2);
    EXPECT_FALSE(AnimConfig::IS_UFOROCKET_ACTIVE());
}

TEST_F(PlanetTest, ShipsFlyUnderTheNamesOfTheFactoriesAndUnderTheHeadUpMenu) {
    StartWith(1);
    Managers().Spaceship->TEST_ROLL_UFO();
    RunFor(1);
    const std::vector<PlacedGraphic> graphics = GraphicsInDrawOrder(Root());
    // Collects the draw positions of the graphics that lie on or below a node of that name. It
    // climbs from each graphic to the root and stops at the first match, so a graphic is counted
    // once even under nested nodes of the same name.
    const auto places = [&](std::string_view name) {
        std::vector<std::ptrdiff_t> found;
        for (auto each = graphics.begin(); each != graphics.end(); ++each)
            for (const Node* node = &each->Graphic->Node(); node; node = node->Parent())
                if (node->Name() == name) {
                    found.push_back(each - graphics.begin());
                    break;
                }
        return found;
    };
    const std::vector<std::ptrdiff_t> ufo = places("UFO");
    ASSERT_FALSE(ufo.empty());
    for (const char* above : {"TxtFactory", "TxtSector", "TxtSectorNo", "PlanetMenu"}) {
        const std::vector<std::ptrdiff_t> drawn = places(above);
        ASSERT_FALSE(drawn.empty()) << above;
        // The lowest graphic of the name must come after the topmost one of the ship. If the ship
        // took places 40 to 43, the name could start at 44 but not at 42. Both lists must have
        // entries, or there would be no minimum or maximum to compare.
        EXPECT_GT(std::ranges::min(drawn), std::ranges::max(ufo)) << above;
    }
}

TEST_F(PlanetTest, ATappedRocketHoldsStillUntilItIsSentOnOrAway) {
    StartWith(1);
    CountDepartures();
    Managers().Spaceship->TEST_ROLL_ROCKET();
    auto& rocket = *Find("Rocket").GetComponent<UFORocketAnimView>();
    // Without its listeners the tap just stalls the rocket and opens no popup, so the test decides
    // when it moves on.
    rocket.OnUFORocketButtonClicked.Clear();

    RunFor(1.4);
    Tap("BtnRocket");
    const Vec2 stalled = rocket.Node().WorldPosition();
    RunFor(5);
    EXPECT_EQ(rocket.Node().WorldPosition(), stalled);
    rocket.ReadyToMove();
    RunFor(0.8);
    EXPECT_NE(rocket.Node().WorldPosition(), stalled);

    // It is resting now, and the end of that rest must not start another flight.
    rocket.ExitScreen();
    RunFor(1.1);
    EXPECT_FALSE(IsFlying("Rocket"));
    // Long enough for a flight wrongly resumed to finish, which would show up as a second
    // departure.
    RunFor(20);
    EXPECT_EQ(Departures, 1);
}

TEST_F(PlanetTest, ARocketOffersAMinuteOfPlayAndFliesOnWhenRefused) {
    StartWith(1);
    Managers().Spaceship->TEST_ROLL_ROCKET();
    RunFor(2.5);
    Tap("BtnRocket");
    // An untouched rocket is gone within 20 seconds, so one still here after 25 is being held by
    // the popup.
    RunFor(25);
    EXPECT_TRUE(IsFlying("Rocket"));
    EXPECT_DOUBLE_EQ(Find("RocketPopup").GetComponent<RocketPopup>()->Data().CashAmount,
                     Managers().IdleCash->GetIdleCash(true) * 600);

    Tap("RocketPopup/BtnHide");
    EXPECT_TRUE(RunUntil([] { return !IsFlying("Rocket"); }, 20));
}

TEST_F(PlanetTest, AShakeEndsWhereItBeganAndIgnoresASecondRequest) {
    StartWith(0);
    const Node& list = Find("FactoryList");
    const Vec2 rest = list.LocalPosition();
    ShakeHelper::Play(0.3f, ShakeItemId::PlanetView);
    RunFor(0.1);
    EXPECT_NE(list.LocalPosition(), rest);
    // If this request were accepted, the list would still be shaking when it is checked 0.4
    // seconds after the first one began.
    ShakeHelper::Play(5, ShakeItemId::PlanetView);
    RunFor(0.3);
    EXPECT_EQ(list.LocalPosition(), rest);
}

} // namespace
} // namespace vantrel
