#pragma once

#include "backend/commands/StoreCommands.h"
#include "monetization/store/StoreEvents.h"
#include "monetization/store/StoreModule.h"

namespace vantrel {

class StoreModuleIAP;

/// Buys with gems from the backend, and passes a purchase with real money on. It changes no balance.
class StoreModulePurchase final : public StoreModule {
public:
    explicit StoreModulePurchase(StoreModuleIAP& iapModule) : _iapModule(iapModule) {}

    /// For either style, and always before the outcome.
    Event<> OnPurchaseProcessingStartedEvent;
    Event<StoreModulePurchaseVCPItemRequestedEventArgs> OnStoreModulePurchaseVCPItemRequestedEvent;
    Event<PurchaseSuccessEventArgs> OnStoreModulePurchaseVCPItemSuccessEvent;
    Event<PurchaseFailEventArgs> OnStoreModulePurchaseVCPItemFailEvent;
    Event<PurchaseFailEventArgs> OnStoreModulePurchaseVCPItemTimeOutEvent;

    void Purchase(const std::string& id, PurchaseStyle purchaseStyle);

private:
    void OnBegin() override;
    void OnEnd() override;

    void PurchaseWithHardCurrency(const std::string& id);
    void OnRequestSuccess(const PFCommand_PurchaseItem::SuccessEventArgs& args);
    void OnRequestFail(const PFCommand_PurchaseItem::FailEventArgs& args);
    void OnRequestTimeOut(const PFCommand_PurchaseItem::TimeOutEventArgs& args);

    StoreModuleIAP& _iapModule;
    PFCommand_PurchaseItem _command_PurchaseItem;
};

} // namespace vantrel
