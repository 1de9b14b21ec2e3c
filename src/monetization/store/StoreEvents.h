#pragma once

#include "engine/core/Enum.h"
#include "platform/backend/BackendError.h"

// What the store's modules report, and its service and its manager pass on.
namespace vantrel {

NAMED_ENUM(StoreManagerState, Ready = 1, NotReady, Failed);
NAMED_ENUM(PurchaseStyle, WithRealMoney = 1, WithHardCurrency, Free);
NAMED_ENUM(StoreModuleCatalogFailReason, NoInternet, CatalogRequestFail, CatalogRequestTimeOut, StoreItemRequestFail,
           StoreItemRequestTimeOut);

struct StoreModuleCatalogFailEventArgs {
    StoreModuleCatalogFailReason Reason{};
};

struct StoreModulePurchaseVCPItemRequestedEventArgs {
    std::string VCPId;
};

struct PurchaseStartedEventArgs {
    std::string Id;
    std::string LocalizedPrice;
    std::string IsoCurrencyCode;
};

/// The backend has granted the item. The purchase stays among the PendingPurchases until its goods are handed out.
struct PurchaseSuccessEventArgs {
    std::string Id;
    std::string TransactionId;
    int FirstPurchaseGems = 0; ///< Granted on top of the item.
};

/// Why the platform took no money. None when it did, and for a purchase with gems.
enum class PaymentFault { None, Cancelled, Failed };

struct PurchaseFailEventArgs {
    std::string Id;
    // These two are for a purchase with gems. The manager fills the price in.
    int Price = 0;
    BackendErrorCode ErrorCode{};
    PaymentFault Fault{};
};

using StoreManagerPurchaseVCPItemSuccessEventArgs = PurchaseSuccessEventArgs;
using StoreManagerPurchaseIAPItemSuccessEventArgs = PurchaseSuccessEventArgs;
using StoreManagerPurchaseVCPItemFailEventArgs = PurchaseFailEventArgs;
using StoreManagerPurchaseIAPItemFailEventArgs = PurchaseFailEventArgs;

} // namespace vantrel
