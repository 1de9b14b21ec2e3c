#pragma once

#include "economy/states/GameState.h"
#include "framework/lifecycle/ZManager.h"

namespace vantrel {

/// Which of its two states the game is in. The values are preferences, so they can be used before there are managers.
class StateManager final : public ZManager {
public:
    /// During a switch, its target.
    static GameState CurrentGameState();
    static void SetState(GameState state);
    /// The state that is ended when the layers next end.
    static GameState LastGameState();
    static void SetLastState(GameState state);

    /// Switches behind the loading panel, unless the game is in that state.
    void ChangeState(GameState state);
};

} // namespace vantrel
