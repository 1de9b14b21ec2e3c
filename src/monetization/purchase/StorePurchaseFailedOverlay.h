#pragma once

#include "engine/core/Callback.h"
#include "monetization/purchase/SourceUI.h"

namespace vantrel {

/// Real money, or gems.
NAMED_ENUM(PurchaseType, IAP, VCP);

struct StorePurchaseFailedOverlayData {
    vantrel::PurchaseType PurchaseType{};
    bool ShowPreviousPopup = false;
    vantrel::SourceUI SourceUI{};
    Action PurchaseFailOverlayHide{};
};

// TODO(#11): the overlay.

} // namespace vantrel
