#pragma once

#include "server/core/Call.h"

// What the caller owns: boosters in stock, and entitlements (ad-free mode, the offline cash manager).
namespace vantrel::server {

/// Everything owned that has not expired, as the game's item instances.
Json Inventory(const Call& call);
Json BoosterInventory(const Call& call);

/// Gives what buying `item` gives. Sector cash is the device's to add.
void Grant(const Call& call, const CatalogItem& item);

/// Gives an entitlement for `duration`, added to what is left of its class; a duration of 0 is for ever.
void GrantEntitlement(const Call& call, const CatalogItem& item, Millis duration);

/// Whether the caller owns an ad-free mode that never ends. Its device reports no videos, and has no daily limit.
bool IsAdFreeForGood(const Call& call);

void AddBoosters(const Call& call, const std::string& id, std::int64_t count);

/// False, and nothing is taken, when fewer than `count` are in stock.
[[nodiscard]] bool TakeBoosters(const Call& call, const std::string& id, std::int64_t count);

} // namespace vantrel::server
