#pragma once

#include "server/core/Call.h"

namespace vantrel::server {

/// Moves the starter sequence on when the item that the caller has just paid for is its current offer.
void NoteOfferPurchase(const Call& call, const std::string& itemId);

} // namespace vantrel::server
