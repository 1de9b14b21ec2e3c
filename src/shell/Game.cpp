#include "shell/Game.h"

#include "backend/ServiceContainer.h"
#include "backend/cloudsave/PlayFabRestoreDataModule.h"
#include "backend/service/PlayFabService.h"

namespace vantrel {

// TODO(#7): the rest of the class, and the layers' part in the restart.
Game::Game() = default;
void Game::Start() {}
void Game::OnApplicationPause(bool /*paused*/) {}
void Game::OnApplicationQuit() {}
void Game::ChangeState() {}

void Game::RestartGame() {
    Services().PlayFab->RestoreDataModule->RestoreDataTransitionStart();
}

} // namespace vantrel
