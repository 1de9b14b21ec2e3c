/*
 * Takes a purchase from a product id to a paid or failed event. Initialize stores the products,
 * Purchase posts the lookup, and the payment sheet's answer is translated into the closing event.
 * Before Initialize the list is empty, so a purchase fails.
 */
#include "platform/purchases/PurchaseService.h"

#include "engine/core/Application.h"
#include "engine/core/Callback.h"
#include "engine/core/Text.h"
#include "platform/backend/BackendClient.h"
#include "platform/purchases/PaymentSheet.h"

#include <algorithm>

namespace vantrel {

std::string PurchaseProduct::LocalizedPrice() const {
    // 499 cents become "4.99", without the currency.
    return FormatFixed(Cents / 100.0, 2);
}

void PurchaseService::Initialize(std::vector<PurchaseProduct> products) {
    _products = std::move(products);
    App().Post(Callback(this, [this] { _products.empty() ? OnInitializeFailed() : OnReady(); }));
}

void PurchaseService::Purchase(const std::string& productId) {
    App().Post(Callback(this, [this, productId] { OpenSheet(productId); }));
}

void PurchaseService::OpenSheet(const std::string& productId) {
    const auto product = std::ranges::find(_products, productId, &PurchaseProduct::Id);
    // An unknown id fails without OnPurchaseStarted, and not as cancelled.
    if (product == _products.end())
        return OnPurchaseFailed({productId});

    const auto onDone = [this, productId](PaymentSheet::Answer answer) {
        if (answer == PaymentSheet::Answer::Paid)
            OnPurchasePaid({productId, BackendClient::NewCallId()});
        else
            OnPurchaseFailed({productId, answer == PaymentSheet::Answer::Cancelled});
    };
    PaymentSheet::Open(*product, Callback(this, onDone));
    // The sheet posts its answer, so this event still comes before the paid or failed one.
    OnPurchaseStarted(*product);
}

} // namespace vantrel
