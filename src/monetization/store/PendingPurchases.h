#pragma once

#include "engine/core/JsonFields.h"
#include "monetization/store/StoreEvents.h"

namespace vantrel {

/// A purchase that may have been charged, and whose goods the device has not handed out.
struct PendingPurchase {
    std::string TransactionId;
    std::string ItemId;
    PurchaseStyle Style{};
    std::string PlayFabId{};
    bool IsReported = false; ///< The analytics have counted it.
    /// The backend's gems once it had made the purchase, from its answer; none before the answer came. With it the
    /// purchase is settled without the network.
    std::optional<int> Balance{};
    int FirstPurchaseGems = 0; ///< Of the answer, which counts them in the balance.

    void Fields(auto& json) {
        json(FIELDS(TransactionId, ItemId, Style, PlayFabId, IsReported, Balance, FirstPurchaseGems));
    }
};

/// The device's list of them, which outlasts a kill. See docs/store.md.
namespace PendingPurchases {

/// For the account that is logged in.
void Add(PendingPurchase purchase);
/// Those of the account that is logged in, oldest first.
std::vector<PendingPurchase> List();
void SetReported(std::string_view transactionId);
/// The backend's balance of gems in its answer to the purchase, while it is pending.
std::optional<int> AnsweredBalance(std::string_view transactionId);
/// Keeps the backend's answer, which the game shows as it comes.
void SetAnswered(std::string_view transactionId, int balance, int firstPurchaseGems);
/// False when it was not pending.
bool Remove(std::string_view transactionId);

} // namespace PendingPurchases
} // namespace vantrel
