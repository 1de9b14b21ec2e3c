#pragma once

#include "engine/core/Enum.h"

namespace vantrel {

/// Who asked for an offer's popup: a banner or button of the home screen, the store, or the game itself.
NAMED_ENUM(OfferPopupOpenSource, Home = 1, Store, Auto);

} // namespace vantrel
