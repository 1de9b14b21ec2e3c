/*
 * Ties the life cycles of the two layers to the manager container and the game states. The
 * application layer makes a new set of managers each time it begins, and only then starts them.
 */
#include "shell/Layers.h"

#include "data/player/PlayerRepository.h"
#include "economy/player/PlayerManager.h"
#include "shell/ManagerContainer.h"
#include "shell/states/StateContainer.h"

namespace vantrel {

void ApplicationLayer::OnBegin() {
    Managers().Build();
    // Both calls reach a player manager that Build has just made and Begin has not yet begun.
    Managers().Player->IncreaseGameOpenCount();
    Managers().Player->SetGameCountForTag();
    Managers().Begin();
    Initialized = true;
}

void ApplicationLayer::OnReBegin() {
    Managers().ReBegin();
}

void ApplicationLayer::OnEnd() {
    Managers().End();
}

void PresentationLayer::OnBegin() {
    States().Begin();
    Initialized = true;
}

void PresentationLayer::OnReBegin() {
    States().ReBegin();
}

void PresentationLayer::OnEnd() {
    States().End();
}

} // namespace vantrel
