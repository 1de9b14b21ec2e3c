/*
 * Reads the UTC clock, works out how long a timer still runs, and writes durations as text. Both
 * forms of SecondsLeft end in the one that takes a length, and both clock formats pass through
 * TimeLeft and Clock.
 */
#include "framework/util/ZTimeUtil.h"

#include <cmath>

namespace vantrel::ZTimeUtil {
namespace {

// The hours come separately, because the callers differ in whether days count towards them.
std::string Clock(int hours, TimeSpan span) {
    return fmt::format("{:02}:{:02}:{:02}", hours, span.Minutes(), span.Seconds());
}

/// A countdown that has run out reads zero.
TimeSpan TimeLeft(double totalSeconds) {
    return TimeSpan::FromSeconds(totalSeconds > 0 ? totalSeconds : 0);
}

} // namespace

double GetUnixTimeNow() {
    return std::trunc(static_cast<double>(GetUnixTimeNowUTCMilliSeconds()) / 1000);
}

double GetUnixTimeNowUTCSeconds() {
    return GetUnixTimeNow();
}

std::int64_t GetUnixTimeNowUTCMilliSeconds() {
    return DateTime::UtcNow().ToUnixMilliseconds();
}

double SecondsLeft(DateTime start, DateTime end) {
    // A start of zero ticks means unknown; it becomes a length of 0, which sets no upper limit.
    return SecondsLeft(start.Ticks != 0 ? (end - start).TotalSeconds() : 0.0, end);
}

double SecondsLeft(double wholeSeconds, DateTime end) {
    const double left = std::max((end - DateTime::UtcNow()).TotalSeconds(), 0.0);
    // With 90 seconds to the end of a 60-second timer, this gives 60.
    return wholeSeconds > 0 ? std::min(left, wholeSeconds) : left;
}

std::string Format(double totalSeconds, ZTimeFormatStyle style) {
    const double hours = std::trunc(totalSeconds / 3600);
    const double minutes = std::trunc(std::fmod(totalSeconds, 3600) / 60);
    const double seconds = std::fmod(totalSeconds, 60);
    const bool withSeconds = style == ZTimeFormatStyle::HH_MM_SS;

    std::string text;
    if (hours >= 1)
        text += fmt::format("{:.0f}h ", hours);
    // With seconds shown, zero minutes are kept after hours: 3605 reads "1h 0m 5s", but "1h "
    // without seconds.
    if (minutes >= 1 || (withSeconds && hours >= 1))
        text += fmt::format("{:.0f}m ", minutes);
    if (withSeconds && totalSeconds > 0)
        text += fmt::format("{:.0f}s", std::trunc(seconds));
    return text;
}

std::string FormatClock(double totalSeconds) {
    const TimeSpan span = TimeLeft(totalSeconds);
    return Clock(span.Hours(), span);
}

std::string FormatClockAlternate(double totalSeconds) {
    const TimeSpan span = TimeLeft(totalSeconds);
    // 90061 seconds are 1 day, 1 hour, 1 minute and 1 second, so the hours are 24 + 1 = 25.
    return Clock(span.Days() * 24 + span.Hours(), span);
}

} // namespace vantrel::ZTimeUtil
