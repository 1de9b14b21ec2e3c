#include "shell/Game.h"

#include "backend/ServiceContainer.h"
#include "backend/cloudsave/PlayFabRestoreDataModule.h"
#include "backend/service/PlayFabService.h"

namespace vantrel {

// TODO(#7): the rest of the class, and the layers' part in the restart.
void Game::RestartGame() {
    Services().PlayFab->RestoreDataModule->RestoreDataTransitionStart();
}

} // namespace vantrel
