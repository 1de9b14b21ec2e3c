#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace vantrel {

DateTime SystemClock::UtcNow() const {
    const std::chrono::nanoseconds sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixMilliseconds(0) + TimeSpan{sinceEpoch.count() / 100};
}

TimeSpan SystemClock::UtcOffset(DateTime utc) const {
    const std::time_t seconds = utc.ToUnixMilliseconds() / 1000;
    std::tm local{};
    if (!localtime_r(&seconds, &local))
        return {};
    // Whole minutes, as a stored date spells it: zones before standard time had odd seconds.
    return {local.tm_gmtoff / 60 * 60 * TimeSpan::TICKS_PER_SECOND};
}

void VirtualClock::Advance(double seconds) {
    _ticks += std::llround(seconds * TimeSpan::TICKS_PER_SECOND);
}

} // namespace vantrel
