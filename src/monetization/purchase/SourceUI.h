#pragma once

#include "engine/core/Enum.h"

namespace vantrel {

/// The screen on which a purchase began.
NAMED_ENUM(SourceUI, StoreMenu, OfferPopup, StoreOfferPopup, IdleCashPopup);

} // namespace vantrel
