#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class Button;
class Text;
struct PurchaseProduct;

/// Asks the player to confirm a purchase, and says that no money is charged. It can also play a declined payment.
class PaymentSheet final : public Component {
public:
    enum class Answer { Paid, Declined, Cancelled };
    using Handler = std::function<void(Answer)>;

    /// Opens a sheet over everything else.
    static void Open(const PurchaseProduct& product, Handler onDone);

    void Bind(Binder& scene) override;

private:
    void Awake() override;
    void Close(Answer answer);

    Ref<Text> _name;
    Ref<Text> _price;
    Ref<Button> _confirm;
    Ref<Button> _fail;
    Ref<Button> _cancel;
    Handler _onDone;
};

} // namespace vantrel
