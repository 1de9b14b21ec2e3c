#pragma once

#include "engine/core/Event.h"
#include "engine/core/Shared.h"
#include "framework/lifecycle/ZService.h"
#include "monetization/store/StoreEvents.h"

namespace vantrel {

class StoreModuleCatalog;
class StoreModuleIAP;
class StoreModulePurchase;

/// Builds the store from the backend's catalogue at every begin, and carries out purchases. Its events are those of its
/// modules. The game talks to the StoreManager.
class StoreService final : public ZService {
public:
    // A begin ends in one of these four.
    Event<> OnIAPReadyEvent;
    Event<> OnIAPInitializeFailEvent;
    Event<StoreModuleCatalogFailEventArgs> OnStoreModuleCatalogFailEvent;
    Event<> OnStoreModuleCatalogTimeOutEvent;

    Event<> OnPurchaseProcessingStartedEvent;
    Event<StoreModulePurchaseVCPItemRequestedEventArgs> OnStoreModulePurchaseVCPItemRequestedEvent;
    Event<PurchaseSuccessEventArgs> OnStoreModulePurchaseVCPItemSuccessEvent;
    Event<PurchaseFailEventArgs> OnStoreModulePurchaseVCPItemFailEvent;
    Event<PurchaseFailEventArgs> OnStoreModulePurchaseVCPItemTimeOutEvent;
    Event<PurchaseStartedEventArgs> OnIAPPurchaseStartedEvent;
    Event<PurchaseSuccessEventArgs> OnIAPPurchaseSuccessEvent;
    Event<PurchaseFailEventArgs> OnIAPPurchaseFailEvent;

    /// Keeps its value across an end and a begin, until the next report.
    StoreManagerState State() const { return _state; }
    bool IsInitialized() const { return _isInitialized; }

    void RequestCatalog();
    void Purchase(const std::string& id, PurchaseStyle purchaseStyle);
    /// Removes the object's handlers from all the events above.
    void RemoveListener(const Object* listener);

private:
    void OnBegin() override;
    void OnEnd() override;

    void CreateModules();
    template <class Argument>
    void Relay(Event<Argument>& from, const Event<Argument>& to, std::optional<StoreManagerState> state = {});

    Shared<StoreModuleCatalog> _catalogModule;
    Shared<StoreModuleIAP> _iapModule;
    Shared<StoreModulePurchase> _purchaseModule;
    StoreManagerState _state = StoreManagerState::NotReady;
    bool _isInitialized = false;
};

} // namespace vantrel
