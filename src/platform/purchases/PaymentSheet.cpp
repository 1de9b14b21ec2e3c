/*
 * Shows a sheet for one product and reports the player's choice. Open builds the sheet from its
 * template and fills it in, and each of the three buttons leads to Close, which posts the answer
 * and destroys the node.
 */
#include "platform/purchases/PaymentSheet.h"

#include "engine/core/Application.h"
#include "engine/render/Text.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "platform/purchases/PurchaseService.h"

namespace vantrel {

REGISTER_COMPONENT(PaymentSheet);

void PaymentSheet::Open(const PurchaseProduct& product, Handler onDone) {
    vantrel::Node& node = Instantiate("PaymentSheet", App().Scene().Root());
    App().Scene().KeepOnLoad(node);
    PaymentSheet& sheet = *node.GetComponent<PaymentSheet>();
    // The labels are used right away, so Bind must have run by the time Instantiate returns.
    sheet._name->SetText(product.Name);
    sheet._price->SetText(PurchaseProduct::CurrencyCode() + " " + product.LocalizedPrice());
    sheet._onDone = std::move(onDone);
}

void PaymentSheet::Bind(Binder& scene) {
    scene("TxtProduct", _name)("TxtPrice", _price);
    scene("BtnConfirmPayment", _confirm)("BtnFailPayment", _fail)("BtnCancelPayment", _cancel);
}

void PaymentSheet::Awake() {
    _confirm->OnClick.Add(this, [this] { Close(Answer::Paid); });
    _fail->OnClick.Add(this, [this] { Close(Answer::Declined); });
    _cancel->OnClick.Add(this, [this] { Close(Answer::Cancelled); });
}

void PaymentSheet::Close(Answer answer) {
    // The first answer empties the handler, so a second click before the node is gone does
    // nothing.
    if (!_onDone)
        return;
    // The posted action owns the handler and does not touch the sheet, which may be destroyed by
    // the time it runs.
    App().Post([onDone = std::exchange(_onDone, nullptr), answer] { onDone(answer); });
    Node().Destroy();
}

} // namespace vantrel
