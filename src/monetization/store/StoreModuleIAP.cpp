/*
 * Connects the platform's purchase service with the backend. Initialize hands the service the
 * products on sale, and Purchase starts a payment there. A paid purchase comes back through
 * OnPurchasePaid, which records it as pending and asks the backend to redeem it; OnRedeemSuccess
 * then marks the record as answered, takes over the new inventory and raises the success event.
 * The transaction id ties the payment, the record and the redeem request together. A failure can
 * come from the platform, before any payment, or from the redeem request, after it.
 */
#include "monetization/store/StoreModuleIAP.h"

#include "backend/PlayFabDataStore.h"
#include "backend/protocol/LatestRefusal.h"
#include "data/RepositoryManager.h"
#include "data/store/StoreRepository.h"
#include "framework/util/RemoveFromAll.h"
#include "monetization/store/CatalogReader.h"
#include "monetization/store/PendingPurchases.h"
#include "platform/purchases/PurchaseService.h"

namespace vantrel {
namespace {

PurchaseService& Platform() {
    return App().Provided<PurchaseService>();
}

/// An offer goes by the name that its contents share.
std::string NameOf(const IAPItemDbo& price) {
    const StoreRepository& store = *Repositories().Store;
    if (price.Type != StoreItemType::OfferItem)
        return store.GetStoreItemDbo(price.StoreId)->Name;
    // An offer without contents has no first item to take the name from, so its StoreId is used.
    const SharedList<StoreItemDbo>& contents = store.GetOfferItemDbo(price.StoreId)->StoreItemDbos;
    return contents.empty() ? price.StoreId : contents.front()->Name;
}

} // namespace

void StoreModuleIAP::OnBegin() {
    PurchaseService& platform = Platform();
    platform.OnReady.Add(this, [this] { OnIAPReadyEvent(); });
    platform.OnInitializeFailed.Add(this, [this] { OnIAPInitializeFailEvent(); });
    platform.OnPurchaseStarted.Add(this, [this](const PurchaseProduct& product) {
        OnIAPPurchaseStartedEvent({product.Id, product.LocalizedPrice(), PurchaseProduct::CurrencyCode()});
    });
    platform.OnPurchasePaid.Add(this, &StoreModuleIAP::OnPurchasePaid);
    platform.OnPurchaseFailed.Add(this, [this](const PurchaseFailure& failure) {
        // The platform took no money and the backend heard nothing: an earlier call's full disk is not the cause.
        LatestRefusal::Instance().Record(false);
        OnIAPPurchaseFailEvent(
            {.Id = failure.ProductId, .Fault = failure.IsCancelled ? PaymentFault::Cancelled : PaymentFault::Failed});
    });

    // The payment stays pending, and is redeemed when the backend answers again.
    const auto onUnredeemed = [this](const auto& args) { OnIAPPurchaseFailEvent({args.Request.ItemId}); };
    // One generic lambda serves both the failure and the time-out, as it reads only the request's
    // ItemId. It sets no Fault, unlike the platform's failure above, because here the payment went
    // through.
    _command_RedeemPurchase.Subscribe(this, &StoreModuleIAP::OnRedeemSuccess, onUnredeemed, onUnredeemed);
}

void StoreModuleIAP::OnEnd() {
    PurchaseService& platform = Platform();
    // The handlers hold this module, and OnBegin adds them anew at each begin. Left in place, they
    // would pile up, and one payment would be handled twice after a second begin.
    RemoveFromAll(this, platform.OnReady, platform.OnInitializeFailed, platform.OnPurchaseStarted,
                  platform.OnPurchasePaid, platform.OnPurchaseFailed);
    _command_RedeemPurchase.Cancel();
    _command_RedeemPurchase.Unsubscribe(this);
}

// Reads the repository's items and their prices, so it has to run after the catalogue and the
// stores have been read.
void StoreModuleIAP::Initialize() {
    std::vector<PurchaseProduct> products;
    for (const Shared<IAPItemDbo>& item : Repositories().Store->GetAllIAPItemDbo()) {
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): an item for money is made from its price
        const int priceInCents = CatalogReader::FindPriceInCents(item->StoreId).value();
        const PurchaseProduct product{item->IAPId, NameOf(*item), priceInCents};
        // The name and price texts come from the product just built, so the repository has them
        // before the service reports that it is ready.
        item->Name = product.Name;
        item->LocalizedPrice = product.LocalizedPrice();
        item->ISOCurrencyCode = PurchaseProduct::CurrencyCode();
        products.push_back(product);
    }
    Platform().Initialize(std::move(products));
}

void StoreModuleIAP::Purchase(const std::string& id) {
    Platform().Purchase(id);
}

void StoreModuleIAP::OnPurchasePaid(const PurchasePayment& payment) {
    // Recorded before the request goes out, so that the payment is known even if no answer comes,
    // and so that OnRedeemSuccess finds the record by its transaction id.
    PendingPurchases::Add({payment.TransactionId, payment.ProductId, PurchaseStyle::WithRealMoney});
    _command_RedeemPurchase.Request({payment.ProductId, payment.TransactionId});
}

void StoreModuleIAP::OnRedeemSuccess(const PFCommand_RedeemPurchase::SuccessEventArgs& args) {
    PendingPurchases::SetAnswered(args.Request.TransactionId, args.Result.HardCurrency, args.Result.FirstPurchaseGems);
    // The inventory is replaced before the event, so its handlers already see what was bought.
    PlayFabDataStore::Instance().Inventory = args.Result.Inventory;
    OnIAPPurchaseSuccessEvent({args.Request.ItemId, args.Request.TransactionId, args.Result.FirstPurchaseGems});
}

} // namespace vantrel
