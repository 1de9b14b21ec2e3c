/*
 * Keeps one command object per class in the application's store, so that senders and subscribers
 * meet at the same object.
 */
#include "backend/protocol/PlayFabCommandManager.h"

#include "backend/protocol/PFCommandRequest.h"
#include "engine/core/Application.h"

namespace vantrel {

PlayFabCommandManager& PlayFabCommandManager::Instance() {
    return App().Store<PlayFabCommandManager>();
}

PlayFabCommandManager::PlayFabCommandManager() = default;
PlayFabCommandManager::~PlayFabCommandManager() = default;

PFCommandRequestBase& PlayFabCommandManager::GetCommand(std::type_index type, PFCommandRequestBase* (*create)()) {
    // Indexing inserts an empty pointer for a new type, and the reference lets the created command
    // land in that entry.
    std::unique_ptr<PFCommandRequestBase>& command = _commands[type];
    if (!command)
        command.reset(create());
    return *command;
}

} // namespace vantrel
