/*
 * Keeps the unsettled purchases as one JSON list in the preferences. Each change loads the whole
 * list, edits it and writes it back, with no copy held in memory between calls. The list may hold
 * purchases of several accounts: List filters by the account logged in, while the other lookups go
 * by transaction id alone.
 */
#include "monetization/store/PendingPurchases.h"

#include "backend/PlayFabDataStore.h"
#include "engine/prefs/Preferences.h"
#include "framework/log/ZLog.h"

namespace vantrel::PendingPurchases {
namespace {

constexpr std::string_view KEY = "PendingPurchases";

std::vector<PendingPurchase> Load() {
    if (!Prefs().HasKey(KEY))
        return {};
    const std::string text = Prefs().GetString(KEY);
    try {
        return FromJson<std::vector<PendingPurchase>>(Json::Parse(text));
    } catch (const JsonError& error) {
        // The text is copied to "PendingPurchases.damaged" before its key is deleted, as the next
        // Save would otherwise overwrite it. A later damaged list replaces that copy.
        ZLog::Error(fmt::format("PendingPurchases: a damaged list is set aside: {}", error.what()), ZLogName::Store);
        Prefs().SetString(fmt::format("{}.damaged", KEY), text);
        Prefs().DeleteKey(KEY);
        return {};
    }
}

void Save(const std::vector<PendingPurchase>& purchases) {
    if (purchases.empty())
        Prefs().DeleteKey(KEY);
    else
        Prefs().SetString(KEY, ToJson(purchases).Dump());
}

} // namespace

void Add(PendingPurchase purchase) {
    // Replaces whatever account id the caller filled in.
    purchase.PlayFabId = PlayFabDataStore::PlayFabId();
    std::vector<PendingPurchase> purchases = Load();
    purchases.push_back(std::move(purchase));
    Save(purchases);
    // The note must be on the disk before the backend can act.
    Prefs().Flush();
}

std::vector<PendingPurchase> List() {
    std::vector<PendingPurchase> purchases = Load();
    std::erase_if(purchases, [](const auto& purchase) { return purchase.PlayFabId != PlayFabDataStore::PlayFabId(); });
    return purchases;
}

void SetReported(std::string_view transactionId) {
    std::vector<PendingPurchase> purchases = Load();
    // The "or" keeps marks set earlier; a plain assignment would clear them on every other
    // purchase.
    for (PendingPurchase& purchase : purchases)
        purchase.IsReported |= purchase.TransactionId == transactionId;
    Save(purchases);
}

// No value means either that the purchase is not pending or that no answer is stored for it yet.
std::optional<int> AnsweredBalance(std::string_view transactionId) {
    for (const PendingPurchase& purchase : Load())
        if (purchase.TransactionId == transactionId)
            return purchase.Balance;
    return {};
}

void SetAnswered(std::string_view transactionId, int balance, int firstPurchaseGems) {
    std::vector<PendingPurchase> purchases = Load();
    for (PendingPurchase& purchase : purchases) {
        if (purchase.TransactionId == transactionId) {
            purchase.Balance = balance;
            purchase.FirstPurchaseGems = firstPurchaseGems;
        }
    }
    Save(purchases);
}

// Writes only if something was erased; taking out the last purchase deletes the key through Save.
bool Remove(std::string_view transactionId) {
    std::vector<PendingPurchase> purchases = Load();
    if (std::erase_if(purchases, [&](const auto& purchase) { return purchase.TransactionId == transactionId; }) == 0)
        return false;
    Save(purchases);
    return true;
}

} // namespace vantrel::PendingPurchases
