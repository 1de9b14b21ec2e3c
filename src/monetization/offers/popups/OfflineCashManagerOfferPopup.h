#pragma once

#include "data/store/OfferDbo.h"
#include "engine/core/Callback.h"

namespace vantrel {

struct OfflineCashManagerOfferPopupData {
    Shared<OfflineCashManagerOfferDbo> OfferData;
    Action OnOfflineCashManagerOfferPopupHide{}; ///< May be empty.
};

// TODO(#11): the popup.

} // namespace vantrel
