/*
 * Sends a purchase down one of two paths by its style: gems go to the backend from here, real
 * money goes to the StoreModuleIAP. A purchase with gems gets a transaction id of its own, which
 * is written to PendingPurchases and sent with the request. The outcome decides about that record:
 * success marks it as answered, a lack of funds removes it, and another error or a time-out leaves
 * it pending.
 */
#include "monetization/store/StoreModulePurchase.h"

#include "framework/log/ZEventExtension.h"
#include "monetization/store/PendingPurchases.h"
#include "monetization/store/StoreModuleIAP.h"
#include "platform/backend/BackendClient.h"

namespace vantrel {

void StoreModulePurchase::OnBegin() {
    using Self = StoreModulePurchase;
    _command_PurchaseItem.Subscribe(this, &Self::OnRequestSuccess, &Self::OnRequestFail, &Self::OnRequestTimeOut);
}

void StoreModulePurchase::OnEnd() {
    _command_PurchaseItem.Cancel();
    _command_PurchaseItem.Unsubscribe(this);
}

void StoreModulePurchase::Purchase(const std::string& id, PurchaseStyle purchaseStyle) {
    if (purchaseStyle == PurchaseStyle::WithHardCurrency) {
        PurchaseWithHardCurrency(id);
    } else if (purchaseStyle == PurchaseStyle::WithRealMoney) {
        // Raised before the hand-over, so it comes first even if the platform answers at once.
        ZEventExtension::Raise(OnPurchaseProcessingStartedEvent, this);
        _iapModule.Purchase(id);
    }
}

void StoreModulePurchase::PurchaseWithHardCurrency(const std::string& id) {
    ZEventExtension::Raise(OnStoreModulePurchaseVCPItemRequestedEvent, this, {id});
    ZEventExtension::Raise(OnPurchaseProcessingStartedEvent, this);
    // The id is made here and not by the backend, so the purchase can be recorded before it is
    // sent and still be found if the answer is lost.
    const std::string transactionId = BackendClient::NewCallId();
    PendingPurchases::Add({transactionId, id, PurchaseStyle::WithHardCurrency});
    _command_PurchaseItem.Request({.VCPItemId = id, .TransactionId = transactionId});
}

void StoreModulePurchase::OnRequestSuccess(const PFCommand_PurchaseItem::SuccessEventArgs& args) {
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): every purchase is sent with one
    const std::string& transactionId = args.Request.TransactionId.value();
    // The record gets the new balance and the first-purchase gems before the event, so handlers
    // that look it up by the transaction id find them.
    PendingPurchases::SetAnswered(transactionId, args.Result.HardCurrency, args.Result.FirstPurchaseGems);
    ZEventExtension::Raise(OnStoreModulePurchaseVCPItemSuccessEvent, this, {args.Request.VCPItemId, transactionId});
}

void StoreModulePurchase::OnRequestFail(const PFCommand_PurchaseItem::FailEventArgs& args) {
    // After another error an earlier send may yet have been charged, and the backend is asked later.
    if (args.Error.Code == BackendErrorCode::InsufficientFunds)
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): as above
        PendingPurchases::Remove(args.Request.TransactionId.value());
    ZEventExtension::Raise(OnStoreModulePurchaseVCPItemFailEvent, this,
                           {.Id = args.Request.VCPItemId, .ErrorCode = args.Error.Code});
}

// A time-out does not tell whether the gems were taken, so the pending record stays. Listeners get
// ConnectionError as the code, in the same argument type as for a failure.
void StoreModulePurchase::OnRequestTimeOut(const PFCommand_PurchaseItem::TimeOutEventArgs& args) {
    ZEventExtension::Raise(OnStoreModulePurchaseVCPItemTimeOutEvent, this,
                           {.Id = args.Request.VCPItemId, .ErrorCode = BackendErrorCode::ConnectionError});
}

} // namespace vantrel
