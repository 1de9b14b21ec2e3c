/*
 * Switches between the mini game and the main game and checks the current state, the one before it
 * and the number of change events.
 */
#include "economy/states/StateManager.h"
#include "engine/prefs/Preferences.h"
#include "support/game/GameTest.h"

namespace vantrel {
namespace {

using enum GameState;
using StateSwitchTest = GameTest;

TEST_F(StateSwitchTest, EachSwitchBeginsTheLayersOnceAndRemembersTheStateThatWasLeft) {
    StartGame();
    Prefs().SetString("CurrentMiniGameId", "ClawMachine");
    int switches = 0;
    Game::Instance().GameStateChangedEvent.Add(this, [&] { ++switches; });

    for (const GameState state : {MiniGame, MainGame}) {
        Managers().State->ChangeState(state);
        RunFor(4);
        // Asking for the current state again does nothing: four calls make two switches, and
        // LastGameState still names the other state.
        Managers().State->ChangeState(state);
        EXPECT_EQ(StateManager::CurrentGameState(), state);
        EXPECT_NE(StateManager::LastGameState(), state);
    }
    RunFor(4);
    EXPECT_EQ(switches, 2);
}

} // namespace
} // namespace vantrel
