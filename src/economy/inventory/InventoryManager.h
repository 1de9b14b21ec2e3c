#pragma once

#include "backend/BackendItems.h"
#include "engine/core/Event.h"
#include "framework/lifecycle/ZManager.h"

namespace vantrel {

/// Keeps the ad-free mode and the offline cash manager in step with the player's inventory on the backend.
class InventoryManager final : public ZManager {
public:
    Event<> OnPlayFabGetUserInventorySuccessEvent;
    Event<> OnPlayFabGetUserInventoryFailEvent;

    /// Replaces both entitlements with what the whole inventory grants. Without a list nothing changes.
    void UpdateInventoryItems(const std::optional<std::vector<ItemInstance>>& items);
    void RequestGetUserInventory();
};

} // namespace vantrel
