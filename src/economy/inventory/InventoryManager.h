#pragma once

#include "backend/commands/StoreCommands.h"
#include "framework/lifecycle/ZManager.h"

namespace vantrel {

class ZTimer;

/// Keeps the ad-free mode and the offline cash manager in step with the player's inventory on the backend.
class InventoryManager final : public ZManager {
public:
    Event<> OnPlayFabGetUserInventorySuccessEvent;
    Event<> OnPlayFabGetUserInventoryFailEvent;

    /// Replaces both entitlements with what the whole inventory grants. Without a list nothing changes.
    void UpdateInventoryItems(const std::optional<std::vector<ItemInstance>>& items);
    void RequestGetUserInventory();

private:
    void OnBuild() override;
    void OnBegin() override;
    void OnRegister() override;
    void OnEnd() override;

    void OnGetUserInventorySuccess(const PFCommand_GetUserInventory::SuccessEventArgs& args);
    void OnGetUserInventoryFail();
    void OnTimerTick();

    Shared<ZTimer> _timer;
    PFCommand_GetUserInventory _command_GetUserInventory;
};

} // namespace vantrel
