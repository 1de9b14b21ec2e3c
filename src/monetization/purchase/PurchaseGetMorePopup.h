#pragma once

#include "engine/core/Callback.h"
#include "monetization/purchase/SourceUI.h"

namespace vantrel {

NAMED_ENUM(PurchaseGetMorePopupType, NotEnoughGem);

struct PurchaseGetMorePopupData {
    PurchaseGetMorePopupType OfferPopupType{};
    int RequiredAmount = 0; ///< The gems that the action costs.
    vantrel::SourceUI SourceUI{};
    Action OnHide{}; ///< May be empty.
};

// TODO(#11): the popup.

} // namespace vantrel
