#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/SceneSingleton.h"

namespace vantrel {

class GameStateController;
class MainGameState;
class MiniGameState;
class ZState;
enum class GameState;

/// Owns the two game states, and begins and ends whichever the state manager names.
class StateContainer final : public Component, public SceneSingleton<StateContainer> {
public:
    Ref<vantrel::MainGameState> MainGameState;
    Ref<vantrel::MiniGameState> MiniGameState;

    void Bind(Binder& scene) override;

    void Begin();
    void ReBegin();
    /// Ends the state that is stored as the last one.
    void End();
    GameState CurrentGameState() const;

private:
    void Awake() override { BecomeInstance(); }
    /// A process always starts in the main game.
    void Prepare(std::string_view verb) const;
    /// Empty for a stored value that names none.
    Ref<ZState> StateOf(GameState state) const;

    bool _initialized = false;
};

inline StateContainer& States() {
    return StateContainer::Instance();
}

/// The main game state's controller. Throws until that state has begun.
GameStateController& MainScreen();

} // namespace vantrel
