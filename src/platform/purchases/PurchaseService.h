#pragma once

#include "engine/core/Event.h"

#include <string>

namespace vantrel {

/// Something that is sold for real money.
struct PurchaseProduct {
    std::string Id;
    std::string Name;
    int Cents = 0;

    std::string LocalizedPrice() const;
    static std::string CurrencyCode() { return "USD"; }
};

struct PurchasePayment {
    std::string ProductId;
    std::string TransactionId;
};

struct PurchaseFailure {
    std::string ProductId;
    bool IsCancelled = false; ///< By the player.
};

/// Stands in for the platform's purchase service with a payment sheet that charges nothing. Its events come on a later
/// frame than the call that causes them, and every purchase ends as paid or as failed.
class PurchaseService final : public Object {
public:
    Event<> OnReady;
    Event<> OnInitializeFailed;
    Event<PurchaseProduct> OnPurchaseStarted;
    Event<PurchasePayment> OnPurchasePaid;
    Event<PurchaseFailure> OnPurchaseFailed;

    /// Fails when there is nothing to sell.
    void Initialize(std::vector<PurchaseProduct> products);
    void Purchase(const std::string& productId);

private:
    void OpenSheet(const std::string& productId);

    std::vector<PurchaseProduct> _products;
};

} // namespace vantrel
