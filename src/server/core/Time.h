#pragma once

#include <cstdint>

namespace vantrel::server {

/// A span in milliseconds, or a moment in milliseconds since 1970 UTC.
using Millis = std::int64_t;

inline constexpr Millis SECOND = 1000;
inline constexpr Millis MINUTE = 60 * SECOND;
inline constexpr Millis HOUR = 60 * MINUTE;
inline constexpr Millis DAY = 24 * HOUR;

constexpr std::int64_t UtcDay(Millis time) {
    return time / DAY;
}

/// A span in whole seconds, rounded up: whoever waits that long has waited long enough.
constexpr std::int64_t SecondsUp(Millis span) {
    return (span + SECOND - 1) / SECOND;
}

constexpr Millis TimeLeft(Millis end, Millis now) {
    return end > now ? end - now : 0;
}

/// Devices count down by frame time and ask up to a second early; they are told yes rather than made to ask again.
constexpr bool IsOver(Millis end, Millis now) {
    return end - now <= 1200;
}

} // namespace vantrel::server
