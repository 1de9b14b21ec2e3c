#pragma once

#include "backend/commands/StoreCommands.h"

namespace vantrel {

/// Fetches what a start-up without the backend could not, once a later login succeeds: the gem balance with the owned
/// items, the store's catalogue and the player's variant tag. The login reads the tags itself.
///
/// What the backend settles or pays at a start (the timers under way, the rewards for past progress, the
/// advertisements' counters, the boosters) waits for the next start, which asks for it as every start does. Asked now,
/// what it pays could not be shown, and the managers that hold it have begun without it.
class StartUpCatchUp final : public Object {
public:
    /// From the end of the first start-up on.
    void Begin();

private:
    void OnLateLogin();
    void OnGetUserInventorySuccess(const PFCommand_GetUserInventory::SuccessEventArgs& args);

    PFCommand_GetUserInventory _command_GetUserInventory;
};

} // namespace vantrel
