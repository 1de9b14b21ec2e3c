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

    void Fields(auto& json) { json(FIELDS(TransactionId, ItemId, Style, PlayFabId, IsReported)); }
};

/// The device's list of them, which outlasts a kill. See docs/store.md.
namespace PendingPurchases {

/// For the account that is logged in.
void Add(PendingPurchase purchase);
/// Those of the account that is logged in, oldest first.
std::vector<PendingPurchase> List();
void SetReported(std::string_view transactionId);
/// False when it was not pending.
bool Remove(std::string_view transactionId);

} // namespace PendingPurchases
} // namespace vantrel
