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

std::int64_t SystemClock::SteadyTicks() const {
#ifdef CLOCK_BOOTTIME
    // Unlike std::chrono::steady_clock, it goes on while the machine sleeps.
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return (now.tv_sec * TimeSpan::TICKS_PER_SECOND) + (now.tv_nsec / 100);
#else
    const std::chrono::nanoseconds sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    return sinceStart.count() / 100;
#endif
}

void VirtualClock::Advance(double seconds) {
    if (seconds < 0)
        return Shift(seconds);
    const std::int64_t ticks = std::llround(seconds * TimeSpan::TICKS_PER_SECOND);
    _ticks += ticks;
    _steadyTicks += ticks;
}

void VirtualClock::Shift(double seconds) {
    _ticks += std::llround(seconds * TimeSpan::TICKS_PER_SECOND);
}

} // namespace vantrel
