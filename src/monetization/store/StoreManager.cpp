/*
 * Stands between the store service and the rest of the game. Purchase passes requests down, and
 * the listeners added in OnRegister turn the service's events into this manager's own, with
 * analytics and the gem balance handled on the way. On success the balance and the reports come
 * before the event is raised, so that its listeners find both done. Prices are looked up by id in
 * the store repository. OnEnd takes the listeners off again.
 */
#include "monetization/store/StoreManager.h"

#include "backend/ServiceContainer.h"
#include "backend/service/PlayFabService.h"
#include "data/RepositoryManager.h"
#include "data/store/StoreRepository.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/player/PlayerManager.h"
#include "engine/core/Text.h"
#include "framework/log/ZEventExtension.h"
#include "framework/log/ZLog.h"
#include "monetization/purchase/PurchaseManager.h"
#include "monetization/store/PendingPurchases.h"
#include "monetization/store/StoreService.h"
#include "services/analytics/AnalyticService.h"
#include "shell/ManagerContainer.h"
#include "ui/PopupManager.h"

namespace vantrel {
namespace {

// Gives 0 for an id without a gem price, so callers need no check of their own.
int GemPrice(std::string_view id) {
    const Shared<VCPItemDbo> item = Repositories().Store->GetVCPItemDbo(id);
    return item ? item->Price : 0;
}

// Goes by the id's text alone, unlike CollectType, which reads the item's type. An id such as
// "vcp_sc_2" counts as sector cash, and one with neither marker as none.
AnalyticCollectType GemPurchaseCollectType(std::string_view id) {
    if (Contains(id, "vcp_booster"))
        return AnalyticCollectType::booster;
    return Contains(id, "vcp_sc") ? AnalyticCollectType::sector_cash : AnalyticCollectType::none;
}

// Offers are answered first because their StoreId names an offer, which the store item lookup
// below is not meant for. For the rest the store item must exist, as the result is dereferenced
// unchecked; AddPrice records a price only for an item it has found.
AnalyticCollectType CollectType(const IAPItemDbo& price) {
    if (price.Type == StoreItemType::OfferItem)
        return AnalyticCollectType::offer;
    const StoreItemDbo& item = *Repositories().Store->GetStoreItemDbo(price.StoreId);
    if (item.Type == RewardType::Boost)
        return AnalyticCollectType::booster;
    if (item.Type == RewardType::Currency && item.SubType == RewardSubType::SC)
        return AnalyticCollectType::sector_cash;
    if (item.Type == RewardType::Currency && item.SubType == RewardSubType::HC)
        return AnalyticCollectType::gem;
    return AnalyticCollectType::none;
}

// "4.99" gives 4.99, while text that ParseDouble cannot read is reported as 0.
double MoneyPrice(const IAPItemDbo& price) {
    return ParseDouble(price.LocalizedPrice).value_or(0);
}

// Reports one payment three times. Firebase takes the price as a number along with the kind of
// item, while the other two take it as the localized text.
void ReportPayment(const IAPItemDbo& price) {
    const std::string& id = price.StoreId;
    const std::string& currency = price.ISOCurrencyCode;
    Analytics().Firebase->StorePurchaseMoneySuccess(
        {.collectType = CollectType(price), .Id = id, .MoneyPrice = MoneyPrice(price), .MoneyType = currency});
    Analytics().SendEvent(
        StorePurchaseAnalyticEvent{.ReceiptId = id, .Revenue = price.LocalizedPrice, .Currency = currency});
    Analytics().Adjust->SendEvent_StorePurchase(
        {.ReceiptId = id, .Revenue = price.LocalizedPrice, .Currency = currency});
}

// Sends the cancelled or the failed set of events, depending on the fault. PaymentFault::None
// sends nothing.
void ReportPaymentFault(const IAPItemDbo& price, PaymentFault fault) {
    const std::string& id = price.StoreId;
    const std::string& amount = price.LocalizedPrice;
    const std::string& currency = price.ISOCurrencyCode;
    // Only here does an ad-free item count as an offer.
    const bool isAdFree =
        price.Type != StoreItemType::OfferItem && Repositories().Store->GetStoreItemDbo(id)->Type == RewardType::Ads;
    const AnalyticCollectType type = isAdFree ? AnalyticCollectType::offer : CollectType(price);
    if (fault == PaymentFault::Cancelled) {
        Analytics().Firebase->StorePurchaseMoneyCancelled(
            {.collectType = type, .Id = id, .MoneyPrice = MoneyPrice(price), .MoneyType = currency});
        Analytics().SendEvent(
            StorePurchaseCancelledAnalyticEvent{.ReceiptId = id, .Price = amount, .Currency = currency});
        Analytics().Adjust->SendEvent_StorePurchaseCancelled({.ReceiptId = id, .Price = amount, .Currency = currency});
    } else if (fault == PaymentFault::Failed) {
        Analytics().Firebase->StorePurchaseMoneyFailed(
            {.collectType = type, .Id = id, .MoneyPrice = MoneyPrice(price), .MoneyType = currency});
        Analytics().SendEvent(StorePurchaseFailedAnalyticEvent{.ReceiptId = id, .Price = amount, .Currency = currency});
        Analytics().Adjust->SendEvent_StorePurchaseFailed({.ReceiptId = id, .Price = amount, .Currency = currency});
    }
}

} // namespace

void StoreManager::OnRegister() {
    // Makes a listener that raises the given event without arguments. It holds a reference to that
    // event, not a copy, so only something that outlives the registration may be passed, such as
    // the members used below.
    const auto relay = [this](const Event<>& event) { return [this, &event] { ZEventExtension::Raise(event, this); }; };
    StoreService& store = *Services().Store;
    store.OnIAPReadyEvent.Add(this, relay(OnStoreManagerInitializeSuccessEvent));
    // This and the next two raise the same event, so its listeners learn that the store did not
    // start but not why.
    store.OnIAPInitializeFailEvent.Add(this, relay(OnStoreManagerInitializeFailEvent));
    store.OnStoreModuleCatalogFailEvent.Add(this, relay(OnStoreManagerInitializeFailEvent));
    store.OnStoreModuleCatalogTimeOutEvent.Add(this, relay(OnStoreManagerInitializeFailEvent));
    store.OnPurchaseProcessingStartedEvent.Add(this, relay(OnPurchaseProcessingStartedEvent));
    store.OnStoreModulePurchaseVCPItemRequestedEvent.Add(this, &StoreManager::OnVCPItemRequested);
    store.OnStoreModulePurchaseVCPItemSuccessEvent.Add(this, &StoreManager::OnVCPItemSuccess);
    store.OnStoreModulePurchaseVCPItemFailEvent.Add(this, &StoreManager::OnVCPItemFail);
    // A timeout skips OnVCPItemFail: listeners hear of a failure as usual, but the analytics event
    // for a failed gem purchase is not sent.
    store.OnStoreModulePurchaseVCPItemTimeOutEvent.Add(this, &StoreManager::RaiseVCPItemFail);
    store.OnIAPPurchaseStartedEvent.Add(this, &StoreManager::OnIAPPurchaseStarted);
    store.OnIAPPurchaseSuccessEvent.Add(this, &StoreManager::OnIAPPurchaseSuccess);
    // Only the analytics depend on finding the price; the failure is raised either way, so that
    // whoever waits for the outcome hears of it.
    store.OnIAPPurchaseFailEvent.Add(this, [this](const PurchaseFailEventArgs& args) {
        if (const Shared<IAPItemDbo> price = Repositories().Store->GetIAPItemDbo(args.Id))
            ReportPaymentFault(*price, args.Fault);
        ZEventExtension::Raise(OnPurchaseIAPItemFailEvent, this, args);
    });
}

void StoreManager::OnEnd() {
    // Each Add above was given this as its owner, and the removal goes by the same pointer.
    Services().Store->RemoveListener(this);
}

StoreManagerState StoreManager::State() const {
    return Services().Store->State();
}

// When the request is not allowed, the player sees the popup and no purchase event is raised here,
// so a caller should not count on one.
void StoreManager::Purchase(const std::string& id, PurchaseStyle purchaseStyle) {
    ZLog::Log("StoreManager: Purchase", ZLogName::Store);
    if (Services().PlayFab->CheckAllowRequest())
        Services().Store->Purchase(id, purchaseStyle);
    else
        PopupManager::ShowDefault(PopupName::NoInternetPopup);
}

void StoreManager::ReportPurchase(const PurchaseSuccessEventArgs& purchase, PurchaseStyle purchaseStyle) {
    // The mark is set before the events are sent, so an exception from one of them cannot leave a
    // counted purchase unmarked.
    PendingPurchases::SetReported(purchase.TransactionId);
    if (purchaseStyle == PurchaseStyle::WithHardCurrency) {
        Analytics().SendEvent(StorePurchaseHCSuccessAnalyticEvent{
            .Id = purchase.Id, .HardCurrencyValue = Managers().Currency->HardCurrencyValue()});
        // Gem purchases stop here, since the payment report and the player's call below belong to
        // the other styles.
        return;
    }
    // Without a price entry the payment goes unreported, but the call on the player still follows.
    if (const Shared<IAPItemDbo> price = Repositories().Store->GetIAPItemDbo(purchase.Id))
        ReportPayment(*price);
    Managers().Player->FIAPInitalize();
}

void StoreManager::OnVCPItemRequested(const StoreModulePurchaseVCPItemRequestedEventArgs& args) {
    Analytics().Firebase->StoreInitiatePurchaseGem({.collectType = GemPurchaseCollectType(args.VCPId),
                                                    .Id = args.VCPId,
                                                    .GemPrice = GemPrice(args.VCPId),
                                                    .ScreenId = "StoreMenu"});
}

void StoreManager::OnVCPItemSuccess(const PurchaseSuccessEventArgs& args) {
    // The backend's balance counts what another device of the account has spent or earned meanwhile.
    if (const std::optional<int> balance = PendingPurchases::AnsweredBalance(args.TransactionId))
        Managers().Currency->SetHardCurrency(*balance);
    else
        Managers().Currency->DecreaseHardCurrency(GemPrice(args.Id));
    // Comes after the balance is set, because the analytics event carries HardCurrencyValue().
    ReportPurchase(args, PurchaseStyle::WithHardCurrency);
    ZEventExtension::Raise(OnPurchaseVCPItemSuccessEvent, this, args);
}

void StoreManager::OnVCPItemFail(const PurchaseFailEventArgs& args) {
    Analytics().SendEvent(
        StorePurchaseHCFailAnalyticEvent{.Id = args.Id, .HardCurrencyValue = Managers().Currency->HardCurrencyValue()});
    RaiseVCPItemFail(args);
}

// Builds new arguments from the id, the gem price and the error code. Fault is not passed on and
// stays None, as a gem purchase involves no platform payment.
void StoreManager::RaiseVCPItemFail(const PurchaseFailEventArgs& args) {
    ZEventExtension::Raise(OnPurchaseVCPItemFailEvent, this, {args.Id, GemPrice(args.Id), args.ErrorCode});
}

void StoreManager::OnIAPPurchaseStarted(const PurchaseStartedEventArgs& args) {
    const PurchaseManager& purchase = *Managers().Purchase;
    // Notes the currency on whichever item or offer is being processed; with any other processing
    // type nothing is noted.
    if (purchase.ProcessingItemType() == ProcessingItemType::StoreItem)
        purchase.StoreItemDbo()->IsoCurrencyCode = args.IsoCurrencyCode;
    else if (purchase.ProcessingItemType() == ProcessingItemType::OfferItem)
        purchase.OfferItemDbo()->IsoCurrencyCode = args.IsoCurrencyCode;

    const IAPItemDbo& price = *Repositories().Store->GetIAPItemDbo(args.Id);
    // The amount comes from the stored price entry, but the currency from the event.
    Analytics().Firebase->StoreInitiatePurchaseMoney({.collectType = CollectType(price),
                                                      .Id = args.Id,
                                                      .MoneyPrice = MoneyPrice(price),
                                                      .MoneyType = args.IsoCurrencyCode,
                                                      .ScreenId = ToString(purchase.SourceUI())});
    Analytics().Adjust->SendEvent_StoreInitiatePurchase(
        {.ReceiptId = args.Id, .Price = args.LocalizedPrice, .Currency = args.IsoCurrencyCode});
}

// Leaves the gem balance alone, unlike OnVCPItemSuccess: no gems were spent, and any that were
// bought are not added here.
void StoreManager::OnIAPPurchaseSuccess(const PurchaseSuccessEventArgs& args) {
    ReportPurchase(args, PurchaseStyle::WithRealMoney);
    ZEventExtension::Raise(OnPurchaseIAPItemSuccessEvent, this, args);
}

} // namespace vantrel
