#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "framework/lifecycle/ZManager.h"

namespace vantrel {

enum class OfferType;

NAMED_ENUM(OfferPopupOpenSource, Home = 1, Store, Auto);

// TODO(#11): the manager itself.
class OfferManager final : public ZManager {
public:
    Event<> OnOfferPurchaseSuccessEvent;

    bool AllowShowOfferPopup(OfferType /*type*/) const { return false; }
    void ShowRandomPopup(OfferType /*type*/, OfferPopupOpenSource /*source*/) {}
};

} // namespace vantrel
