#pragma once

#include "engine/core/JsonFields.h"

namespace vantrel {

/// Something in the player's inventory on the backend. Times are Unix milliseconds.
struct ItemInstance {
    std::string ItemId;
    std::string ItemClass;
    std::optional<int> RemainingUses; ///< Only boosters have them.
    std::optional<std::int64_t> PurchaseDate;
    std::optional<std::int64_t> Expiration; ///< Absent on what never ends.

    void Fields(auto& json) { json(FIELDS(ItemId, ItemClass, RemainingUses, PurchaseDate, Expiration)); }
};

struct CatalogItemBundleInfo {
    std::vector<std::string> BundledItems;

    void Fields(auto& json) { json(FIELDS(BundledItems)); }
};

struct CatalogItem {
    std::string ItemId;
    std::string ItemClass;
    std::string DisplayName;
    std::string Description;
    std::vector<std::string> Tags;
    std::string CustomData; ///< JSON text.
    std::optional<CatalogItemBundleInfo> Bundle;

    void Fields(auto& json) { json(FIELDS(ItemId, ItemClass, DisplayName, Description, Tags, CustomData, Bundle)); }
};

/// A catalogue item as one of the backend's stores sells it.
struct StoreListing {
    std::string ItemId;
    std::map<std::string, int> VirtualCurrencyPrices; ///< Gems under "HC", or US cents under "RM".

    void Fields(auto& json) { json(FIELDS(ItemId, VirtualCurrencyPrices)); }
};

} // namespace vantrel
