/*
 * Keeps what players own as rows of the `items` table, and turns a catalog item into gems,
 * boosters or entitlements. Boosters and entitlements share the table: a booster's row has uses
 * left and never expires, an entitlement's has 0 uses and an end, or 0 for ever. `Grant` is the
 * way in for a bought item and hands each reward to the function for its type. The listings and
 * the ad-free check read the same rows back.
 */
#include "server/economy/Inventory.h"

#include "server/economy/Gems.h"

#include <algorithm>

namespace vantrel::server {
namespace {

Json ListItems(const Call& call, bool boostersOnly) {
    Json items = Json::array();
    for (const Row& row : call.Db.All("SELECT item, class, uses, purchased, expires FROM items"
                                      " WHERE player = ? AND (expires = 0 OR expires > ?)",
                                      call.Player, call.Now)) {
        const std::int64_t uses = row.Int(2);
        const Millis expires = row.Int(4);
        // Only boosters carry uses, so 0 marks an entitlement.
        if (boostersOnly && uses == 0)
            continue;
        items.push_back({{"ItemId", row.Text(0)},
                         {"ItemClass", row.Text(1)},
                         {"RemainingUses", uses != 0 ? Json(uses) : Json()},
                         {"PurchaseDate", row.Int(3)},
                         {"Expiration", expires != 0 ? Json(expires) : Json()}});
    }
    return items;
}

} // namespace

Json Inventory(const Call& call) {
    return ListItems(call, false);
}

Json BoosterInventory(const Call& call) {
    return ListItems(call, true);
}

// Gives the parts of a bundle first, then the item's own reward, since an item may have both. A
// bundle must not lead back to itself, or the recursion would not end.
void Grant(const Call& call, const CatalogItem& item) {
    for (const std::string& part : item.Bundle)
        Grant(call, call.Config.Catalog.at(part));
    if (!item.Reward)
        return;
    switch (item.Reward->Type) {
    case RewardType::Currency: AddGems(call, item.Reward->Gems(), item.Id); break;
    case RewardType::Boost: AddBoosters(call, item.Id, item.Reward->Amount); break;
    case RewardType::Ads:
    case RewardType::Manager: GrantEntitlement(call, item, item.Permanent ? 0 : item.Reward->Amount * MINUTE); break;
    }
}

void GrantEntitlement(const Call& call, const CatalogItem& item, Millis duration) {
    Millis expires = 0;
    if (duration != 0) {
        // The game heeds only the latest timed item of a class, so the new one takes the place of the old.
        const Millis runsUntil =
            call.Db.Int("DELETE FROM items WHERE player = ? AND class = ? AND expires != 0 RETURNING expires",
                        call.Player, item.Class);
        // With 10 minutes left, a grant of 30 ends 40 minutes from now; if the old one has already
        // run out, it ends 30 minutes from now.
        expires = std::max(runsUntil, call.Now) + duration;
    }
    // An item already owned for good keeps its row and its purchase date.
    call.Db.Run("INSERT OR IGNORE INTO items VALUES (?, ?, ?, 0, ?, ?)", call.Player, item.Id, item.Class, call.Now,
                expires);
}

bool IsAdFreeForGood(const Call& call) {
    // Boosters have an `expires` of 0 too, so the catalog's reward type has to tell them apart.
    // Owned items that the catalog no longer lists are passed over.
    for (const Row& row : call.Db.All("SELECT item FROM items WHERE player = ? AND expires = 0", call.Player)) {
        const auto item = call.Config.Catalog.find(row.Text(0));
        if (item == call.Config.Catalog.end())
            continue;
        const auto& reward = item->second.Reward;
        if (reward && reward->Type == RewardType::Ads)
            return true;
    }
    return false;
}

// A player has one row for each booster: adding 2 to a stock of 3 makes it 5, and the purchase
// date stays that of the first.
void AddBoosters(const Call& call, const std::string& id, std::int64_t count) {
    call.Db.Run(
        "INSERT INTO items VALUES (?, ?, 'Booster', ?, ?, 0) ON CONFLICT DO UPDATE SET uses = uses + excluded.uses",
        call.Player, id, count, call.Now);
}

bool TakeBoosters(const Call& call, const std::string& id, std::int64_t count) {
    // The check and the subtraction are one statement, so the stock can't fall below 0. No changed
    // row means too few or none.
    if (call.Db.Run("UPDATE items SET uses = uses - ?3 WHERE player = ?1 AND item = ?2 AND uses >= ?3", call.Player, id,
                    count) == 0)
        return false;
    // Left behind, a row with 0 uses and no end would look like an entitlement for good.
    call.Db.Run("DELETE FROM items WHERE player = ? AND item = ? AND uses = 0", call.Player, id);
    return true;
}

} // namespace vantrel::server
