#pragma once

#include "data/store/OfferDbo.h"

namespace vantrel {

struct SuperDealOfferPopupData {
    Shared<SuperDealOfferDbo> OfferData;
};

// TODO(#11): the popup.

} // namespace vantrel
