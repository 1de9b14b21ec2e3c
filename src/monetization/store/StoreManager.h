#pragma once

#include "engine/core/Event.h"
#include "framework/lifecycle/ZManager.h"
#include "monetization/store/StoreEvents.h"

namespace vantrel {

/// The game's side of the store service: it takes the gems for a purchase, and reports purchases to the analytics.
/// Screens buy through the PurchaseManager. VCP is a purchase with gems, and IAP one with real money.
class StoreManager final : public ZManager {
public:
    Event<> OnStoreManagerInitializeSuccessEvent;
    Event<> OnStoreManagerInitializeFailEvent;
    Event<> OnPurchaseProcessingStartedEvent;
    Event<StoreManagerPurchaseVCPItemSuccessEventArgs> OnPurchaseVCPItemSuccessEvent;
    Event<StoreManagerPurchaseVCPItemFailEventArgs> OnPurchaseVCPItemFailEvent;
    Event<StoreManagerPurchaseIAPItemSuccessEventArgs> OnPurchaseIAPItemSuccessEvent;
    Event<StoreManagerPurchaseIAPItemFailEventArgs> OnPurchaseIAPItemFailEvent;

    StoreManagerState State() const;
    /// Without the backend it shows the no-internet popup, and no event follows.
    void Purchase(const std::string& id, PurchaseStyle purchaseStyle);
    /// Counts a purchase that the backend has granted, once the gem balance is up to date.
    void ReportPurchase(const PurchaseSuccessEventArgs& purchase, PurchaseStyle purchaseStyle);

private:
    void OnRegister() override;
    void OnEnd() override;

    void OnVCPItemRequested(const StoreModulePurchaseVCPItemRequestedEventArgs& args);
    void OnVCPItemSuccess(const PurchaseSuccessEventArgs& args);
    void OnVCPItemFail(const PurchaseFailEventArgs& args);
    void RaiseVCPItemFail(const PurchaseFailEventArgs& args);
    void OnIAPPurchaseStarted(const PurchaseStartedEventArgs& args);
    void OnIAPPurchaseSuccess(const PurchaseSuccessEventArgs& args);
};

} // namespace vantrel
