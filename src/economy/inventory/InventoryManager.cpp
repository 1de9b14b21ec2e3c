#include "economy/inventory/InventoryManager.h"

namespace vantrel {

// TODO(#8): the bodies.
void InventoryManager::UpdateInventoryItems(const std::optional<std::vector<ItemInstance>>&) {}
void InventoryManager::RequestGetUserInventory() {}

} // namespace vantrel
