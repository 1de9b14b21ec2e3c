#pragma once

#include "framework/lifecycle/ZState.h"
#include "shell/GameMenuId.h"

namespace vantrel {

class GameStateController;
class GameStateView;

/// The planet with its menus. Every begin builds the screen anew.
class MainGameState final : public ZState {
public:
    Event<> OnResetSpaceShipTimerEvent;
    /// Set before it begins, and kept after it has ended.
    Shared<vantrel::GameStateController> GameStateController;

    /// Store until the state has begun.
    GameMenuId GetCurrentGameMenuId() const;

private:
    void OnBuild() override;
    void OnBegin() override;
    void OnReBegin() override;
    void OnEnd() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

    void InitManagers(const GameStateView& view) const;
    Routine ReBeginGameState();
    void OnResetSpaceShipTimer();
};

} // namespace vantrel
