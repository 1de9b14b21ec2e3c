#pragma once

#include "data/store/OfferDbo.h"

namespace vantrel {

struct RemoveAdsOfferPopupData {
    Shared<RemoveAdsOfferDbo> OfferData;
};

// TODO(#11): the popup.

} // namespace vantrel
