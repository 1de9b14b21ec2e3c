#pragma once

#include "server/core/Call.h"

// What the rewarded videos that the devices report allow other features to give.
namespace vantrel::server {

/// Videos of the placement counted today, at most its daily limit.
std::int64_t AdCountToday(const Call& call, std::string_view placement);

/// Takes `count` rewards of a placement whose every video pays one. The device reports a video only after it has asked
/// for its reward, so one reward more than the count is allowed. False, and nothing is taken, when there are not that
/// many left today.
[[nodiscard]] bool TakeAdRewards(const Call& call, std::string_view placement, std::int64_t count);

} // namespace vantrel::server
