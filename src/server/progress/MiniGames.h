#pragma once

#include "server/core/Call.h"

namespace vantrel::server {

/// Takes `count` prizes from what the claws that we saw used could have brought up, for prizes that are paid apart
/// from their grab. False, and nothing is taken, when fewer are left.
[[nodiscard]] bool TakeClawPrizes(const Call& call, std::int64_t count);

} // namespace vantrel::server
