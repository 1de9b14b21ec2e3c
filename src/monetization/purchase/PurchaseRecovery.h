#pragma once

#include "backend/commands/StoreCommands.h"
#include "monetization/store/PendingPurchases.h"

namespace vantrel {

class ZTimer;

/// Settles the purchases that a lost reply or a kill has left pending, one at a time and between other purchases.
/// A payment is redeemed. Of a purchase with gems the backend is only asked whether it was made. Without the backend,
/// a purchase that it has answered is settled by the answer that the device kept.
class PurchaseRecovery final : public Object {
public:
    /// The gem balance and the stored inventory already hold what it bought. It is still pending.
    Event<PurchaseSuccessEventArgs> OnPurchaseRecoveredEvent;

    void Begin();
    void End();
    /// Gives up the question that is out, whose answer a new purchase would make stale.
    void Interrupt();

private:
    bool AllowRecover() const;
    /// The backend can be asked.
    bool AllowAsk() const;
    void RecoverNext();
    void OnAnswer(const PurchaseResult& result);
    void OnAnswer(int balance, int firstPurchaseGems);

    Shared<ZTimer> _timer;
    PendingPurchase _current;
    size_t _attempts = 0; ///< They take turns, so that one that keeps failing holds up no other.
    PFCommand_RedeemPurchase _command_RedeemPurchase;
    PFCommand_GetPurchase _command_GetPurchase;
};

} // namespace vantrel
