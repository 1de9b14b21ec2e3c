/*
 * Maps the state manager's current value to one of two state objects and forwards begin, re-begin
 * and end to it. A value that matches neither is skipped without an error.
 */
#include "shell/states/StateContainer.h"

#include "economy/states/StateManager.h"
#include "engine/scene/Binder.h"
#include "framework/log/ZLog.h"
#include "shell/ManagerContainer.h"
#include "shell/states/GameStateController.h"
#include "shell/states/MainGameState.h"
#include "shell/states/MiniGameState.h"
#include "tutorial/TutorialManager.h"

namespace vantrel {

REGISTER_COMPONENT(StateContainer);

void StateContainer::Bind(Binder& scene) {
    scene("MainGameState", MainGameState)("MiniGameState", MiniGameState);
}

void StateContainer::Begin() {
    Prepare("Begin");
    // Set only after Prepare, which would otherwise keep the stored state instead of forcing the
    // main game.
    _initialized = true;
    if (const Ref<ZState> state = StateOf(CurrentGameState()))
        state->Begin();
    // Follows the state's begin, so the tutorial restarts on a screen that is already built.
    Managers().Tutorial->ReInitialize();
}

void StateContainer::ReBegin() {
    Prepare("ReBegin");
    if (const Ref<ZState> state = StateOf(CurrentGameState()))
        state->ReBegin();
}

void StateContainer::End() {
    ZLog::Log(fmt::format("End: (CurrentGameState: {})", CurrentGameState()), ZLogName::StateContainer);
    // Looks up the last state, not the current one that is logged, so the two may differ during a
    // switch.
    if (const Ref<ZState> state = StateOf(StateManager::LastGameState()))
        state->End();
}

GameState StateContainer::CurrentGameState() const {
    return StateManager::CurrentGameState();
}

void StateContainer::Prepare(std::string_view verb) const {
    ZLog::Log(fmt::format("{}: (CurrentGameState: {})", verb, CurrentGameState()), ZLogName::StateContainer);
    // Until the first Begin this overrides a stored mini-game state; the log line above still
    // shows the stored value.
    if (!_initialized)
        StateManager::SetState(GameState::MainGame);
}

Ref<ZState> StateContainer::StateOf(GameState state) const {
    if (state == GameState::MainGame)
        return MainGameState;
    return state == GameState::MiniGame ? MiniGameState : nullptr;
}

// Once the state has ended, this still returns the ended controller, which has no model.
GameStateController& MainScreen() {
    return *States().MainGameState->GameStateController;
}

} // namespace vantrel
