/*
 * Answers the game's store calls: catalog and store listings, balance and inventory reads,
 * purchases for gems and redeemed payments. Both ways of buying find the item through `NamedItem`,
 * note transactions in `purchases` and give the goods through `Grant`. Their replies read the
 * balance and inventory last, so they show the result of the purchase.
 */
#include "server/Features.h"
#include "server/config/Lookup.h"
#include "server/core/Allowances.h"
#include "server/economy/Gems.h"
#include "server/economy/Inventory.h"
#include "server/economy/Offers.h"

namespace vantrel::server {
namespace {

// The reference points into the configuration's catalog, not to a copy.
const CatalogItem& NamedItem(const Call& call) {
    CheckCatalogVersion(call.Args);
    const auto item = call.Config.Catalog.find(call.Args.Text("ItemId"));
    if (item == call.Config.Catalog.end())
        throw CallError(ErrorCode::ItemNotFound, "There is no such item");
    return item->second;
}

Json GetCatalogItems(Call& call) {
    CheckCatalogVersion(call.Args);
    return {{"Catalog", call.Config.Document.at("Catalog")}};
}

Json GetStoreItems(Call& call) {
    CheckCatalogVersion(call.Args);
    return Named(call.Config.Stores, call.Args, "StoreId").second;
}

// This read changes state: with a balance of 120 and 20 awaiting this login's popup, it shows 100
// once and 120 the next time. `GetHardCurrency` shows the whole balance and leaves the mark alone.
Json GetUserInventory(Call& call) {
    return {{"VirtualCurrency", {{"HC", TakeBalanceToShow(call)}}}, {"Inventory", Inventory(call)}};
}

Json GetHardCurrency(Call& call) {
    return {{"HardCurrency", Gems(call)}};
}

bool IsPurchaseMade(const Call& call, const std::string& transaction) {
    return call.Db.First("SELECT 1 FROM purchases WHERE player = ? AND transaction_id = ?", call.Player, transaction)
        .has_value();
}

// `bonus` is kept so that a repeated redemption can report the same figure.
void RecordPurchase(const Call& call, const std::string& transaction, const CatalogItem& item, std::int64_t bonus) {
    call.Db.Run("INSERT INTO purchases VALUES (?, ?, ?, ?, ?)", call.Player, transaction, item.Id, bonus, call.Now);
}

Json PurchaseItem(Call& call) {
    const CatalogItem& item = NamedItem(call);
    Require(call.Args.Text("VirtualCurrency") == "HC", "There is no such currency");
    const std::int64_t price = call.Args.Int("Price");
    // The catalog decides the price; the one sent must only agree with it, so a device with
    // another price in mind is not charged a sum it did not show.
    if (item.GemPrice != price)
        throw CallError(ErrorCode::WrongPrice, "The item is not sold for that many gems");
    // The id is optional here. With one, a second purchase under it is refused; without one,
    // nothing is written to `purchases`.
    if (call.Args.Has("TransactionId")) {
        const std::string transaction = call.Args.Text("TransactionId");
        Require(!IsPurchaseMade(call, transaction), "That transaction is over");
        RecordPurchase(call, transaction, item, 0);
    }
    if (!SpendGems(call, price, item.Id))
        throw CallError(ErrorCode::InsufficientFunds, "There are not enough gems");
    Grant(call, item);
    return {{"HardCurrency", Gems(call)}, {"Inventory", Inventory(call)}};
}

/// The device redeems a payment until it hears back, across restarts too, so the transaction id decides what is new.
Json RedeemPurchase(Call& call) {
    const CatalogItem& item = NamedItem(call);
    Require(item.SoldForMoney, "The item is not sold for money");
    const std::string transaction = call.Args.Text("TransactionId");

    // The row found here separates a repeat from a new payment. A repeat gives nothing again and
    // only reports.
    const auto redeemed = call.Db.First(
        "SELECT item, bonus_gems FROM purchases WHERE player = ? AND transaction_id = ?", call.Player, transaction);
    std::int64_t bonus = 0;
    if (redeemed) {
        // An id stays bound to the item it first paid for.
        Require(redeemed->Text(0) == item.Id, "The transaction paid for another item");
        bonus = redeemed->Int(1);
    } else {
        // The claim is made only for a payment not seen before, so repeats can't use it up. Later
        // payments get a bonus of 0, for which `AddGems` writes no ledger row.
        bonus = call.ClaimOnce("first purchase") ? call.Config.FirstPurchaseGems : 0;
        RecordPurchase(call, transaction, item, bonus);
        Grant(call, item);
        AddGems(call, bonus, "first purchase");
        // Done only for a new payment, so that a repeat can't move the starter sequence on again.
        NoteOfferPurchase(call, item.Id);
    }
    // If the first payment earns 50 bonus gems, a repeat reports 50 again with `AlreadyRedeemed`
    // true, while the balance does not grow.
    return {{"AlreadyRedeemed", redeemed.has_value()},
            {"FirstPurchaseGems", bonus},
            {"HardCurrency", Gems(call)},
            {"Inventory", Inventory(call)}};
}

// Finds payments and those gem purchases that came with an id, as both are noted in the same
// table. It changes nothing.
Json GetPurchase(Call& call) {
    return {{"IsMade", IsPurchaseMade(call, call.Args.Text("TransactionId"))},
            {"HardCurrency", Gems(call)},
            {"Inventory", Inventory(call)}};
}

} // namespace

void AddStoreCalls(Routes& routes) {
    routes.insert({
        {"GetCatalogItems", {CallKind::Read, GetCatalogItems}},
        {"GetStoreItems", {CallKind::Read, GetStoreItems}},
        {"GetUserInventory", {CallKind::Once, GetUserInventory}},
        // Each adds a row of the ledger, and a payment adds gems that buy more: see `LASTING_ROWS`.
        {"PurchaseItem", {.Kind = CallKind::Once, .Handler = PurchaseItem, .Allowance = &LASTING_ROWS}},
        {"RedeemPurchase", {.Kind = CallKind::Once, .Handler = RedeemPurchase, .Allowance = &LASTING_ROWS}},
        {"GetPurchase", {CallKind::Repeatable, GetPurchase}},
        {"request_HardCurrency_Get", {CallKind::Read, GetHardCurrency}},
    });
}

} // namespace vantrel::server
