#pragma once

#include "data/store/OfferDbo.h"

namespace vantrel {

struct StarterOfferPopupData {
    Shared<StarterOfferDbo> OfferData;
};

// TODO(#11): the popup.

} // namespace vantrel
