/*
 * Keeps the current and last state as integers in the preferences and begins switches between
 * them.
 */
#include "economy/states/StateManager.h"

#include "economy/states/StateTransitionProcessor.h"
#include "engine/prefs/Preferences.h"

namespace vantrel {
namespace {

constexpr auto CURRENT_STATE_KEY = "CurrentGameState";
constexpr auto LAST_STATE_KEY = "LastGameState";

GameState ReadState(const char* key, GameState fallback) {
    return static_cast<GameState>(Prefs().GetInt(key, static_cast<int>(fallback)));
}

} // namespace

GameState StateManager::CurrentGameState() {
    return ReadState(CURRENT_STATE_KEY, GameState::MainGame);
}

void StateManager::SetState(GameState state) {
    Prefs().SetInt(CURRENT_STATE_KEY, static_cast<int>(state));
}

// With nothing saved this gives MiniGame, while the current state falls back to MainGame.
GameState StateManager::LastGameState() {
    return ReadState(LAST_STATE_KEY, GameState::MiniGame);
}

void StateManager::SetLastState(GameState state) {
    Prefs().SetInt(LAST_STATE_KEY, static_cast<int>(state));
}

void StateManager::ChangeState(GameState state) {
    if (state == CurrentGameState())
        return;
    // Must precede Start, which overwrites the current state: going from MainGame to MiniGame
    // leaves MainGame as last.
    SetLastState(CurrentGameState());
    StateTransitionProcessor::Start(state);
}

} // namespace vantrel
