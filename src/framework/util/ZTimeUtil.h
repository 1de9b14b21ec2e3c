#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Enum.h"

namespace vantrel {

enum class ZTimeFormatStyle {
    HH_MM = 1, ///< "1h 2m ", with its trailing blank; nothing under a minute.
    HH_MM_SS   ///< "1h 2m 5s"; nothing for no time.
};

NAMED_ENUM(ZTimeDurationType, Seconds, Minutes, Hours);

namespace ZTimeUtil {

/// From milliseconds.
inline DateTime FromUnixTime(std::int64_t unixTime) {
    return DateTime::FromUnixMilliseconds(unixTime);
}

/// Whole seconds.
double GetUnixTimeNow();
double GetUnixTimeNowUTCSeconds();
std::int64_t GetUnixTimeNowUTCMilliSeconds();

/// Seconds from the game's clock now to `end`, never below 0 nor above the timer's whole length from `start` (when
/// known) to `end`: under a clock that reads earlier than the timer's start, it shows whole and costs what it costs
/// whole, never more.
double SecondsLeft(DateTime start, DateTime end);
/// The same for a timer of `wholeSeconds` (0 when unknown) that ends at `end`.
double SecondsLeft(double wholeSeconds, DateTime end);

std::string Format(double totalSeconds, ZTimeFormatStyle style);
/// "01:01:01", without whole days.
std::string FormatClock(double totalSeconds);
/// "25:01:01"
std::string FormatClockAlternate(double totalSeconds);

constexpr int ConvertMillisecondsToSeconds(std::int64_t value) {
    return static_cast<int>(value / 1000);
}

constexpr int ConvertMillisecondsToMinutes(std::int64_t value) {
    return static_cast<int>(value / 60'000);
}

constexpr int ConvertMillisecondsToHours(std::int64_t value) {
    return static_cast<int>(value / 3'600'000);
}

constexpr float ConvertSecondsToHours(int value) {
    return static_cast<float>(value) / 3600;
}

constexpr float ConvertMinutesToHours(int value) {
    return static_cast<float>(value) / 60;
}

constexpr float ConvertHoursToMinutes(float value) {
    return value * 60;
}

} // namespace ZTimeUtil
} // namespace vantrel
