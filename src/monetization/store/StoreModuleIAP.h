#pragma once

#include "backend/commands/StoreCommands.h"
#include "monetization/store/StoreEvents.h"
#include "monetization/store/StoreModule.h"

namespace vantrel {

struct PurchasePayment;

/// Sells for real money through the platform's purchase service. A purchase is complete once the backend has redeemed
/// its payment.
class StoreModuleIAP final : public StoreModule {
public:
    Event<> OnIAPReadyEvent;
    Event<> OnIAPInitializeFailEvent;
    Event<PurchaseStartedEventArgs> OnIAPPurchaseStartedEvent;
    Event<PurchaseSuccessEventArgs> OnIAPPurchaseSuccessEvent;
    Event<PurchaseFailEventArgs> OnIAPPurchaseFailEvent;

    /// Starts the platform's service with the repository's real-money items, and writes their prices into them.
    void Initialize();
    void Purchase(const std::string& id);

private:
    void OnBegin() override;
    void OnEnd() override;

    void OnPurchasePaid(const PurchasePayment& payment);
    void OnRedeemSuccess(const PFCommand_RedeemPurchase::SuccessEventArgs& args);

    PFCommand_RedeemPurchase _command_RedeemPurchase;
};

} // namespace vantrel
