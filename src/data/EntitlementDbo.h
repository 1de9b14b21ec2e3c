#pragma once

#include "engine/core/JsonFields.h"

namespace vantrel {

/// Consumable lasts for a period, Durable for ever.
NAMED_ENUM(RemoveAdsUseType, Consumable, Durable);
NAMED_ENUM(OfflineCashManagerUseType, Consumable, Durable);

/// A service that the player has bought or been given.
template <class Use>
struct EntitlementDbo {
    std::string Id{}; ///< The catalogue item that granted it.
    bool IsActive = false;
    DateTime StartDate{};
    DateTime EndDate{};
    Use Type{};

    bool IsDurable() const { return IsActive && Type == Use::Durable; }
    void Fields(auto& json) { json(FIELDS(Id, IsActive, StartDate, EndDate, Type)); }
};

using RemoveAdsDbo = EntitlementDbo<RemoveAdsUseType>;
using OfflineCashManagerDbo = EntitlementDbo<OfflineCashManagerUseType>;

/// The catalogue's item classes, by which an inventory item is known to grant one of the two.
constexpr std::string_view REMOVE_ADS_ITEM_CLASS = "RemoveAdsItemDbo";
constexpr std::string_view OFFLINE_CASH_MANAGER_ITEM_CLASS = "OfflineCashManagerItemDbo";

} // namespace vantrel
