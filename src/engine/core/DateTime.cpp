/*
 * Converts ticks counted from year 1 to and from calendar fields, ISO text and Unix time. The
 * calendar itself is left to std::chrono, which counts days from 1970, so days are shifted by a
 * constant on the way in and out. Conversions between local time and UTC ask the running
 * application's clock for the offset, and throw where no application runs. Sums are held within
 * years 1 to 9999.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Error.h"
#include "engine/core/Text.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace vantrel {
namespace {

constexpr std::int64_t DAYS_BEFORE_1970 = 719'162;
constexpr std::int64_t UNIX_EPOCH_TICKS = DAYS_BEFORE_1970 * TimeSpan::TICKS_PER_DAY;
// The last tick of 9999-12-31: the calendar has 3,652,059 days up to there.
constexpr std::int64_t MAX_TICKS = 3'652'059 * TimeSpan::TICKS_PER_DAY - 1;

std::chrono::year_month_day CalendarDay(DateTime date) {
    return std::chrono::sys_days(std::chrono::days(date.Ticks / TimeSpan::TICKS_PER_DAY - DAYS_BEFORE_1970));
}

std::chrono::year_month_day CalendarDay(int year, int month, int day) {
    return std::chrono::year(year) / month / day;
}

TimeSpan UtcOffsetAt(std::int64_t utcTicks) {
    return App().Clock().UtcOffset({utcTicks, DateTimeKind::Utc});
}

/// Whether the text begins in the given shape, where '0' stands for any digit.
bool StartsLike(std::string_view text, std::string_view shape) {
    // A text shorter than the shape fails on length, so a match also proves that its positions can
    // be read.
    return std::ranges::equal(text.substr(0, shape.size()), shape,
                              [](char c, char wanted) { return wanted == '0' ? c >= '0' && c <= '9' : c == wanted; });
}

int Digits(std::string_view text, size_t at, size_t count) {
    return ParseInt(text.substr(at, count)).value_or(0);
}

} // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    // Negated so that NaN, for which every comparison is false, throws as well.
    if (!(std::abs(milliseconds) <= TimeSpan{MAX_TICKS}.TotalMilliseconds()))
        throw Error(fmt::format("{} ms is not a usable length of time", milliseconds));
    return {std::llround(milliseconds) * TICKS_PER_MILLISECOND};
}

DateTime DateTime::UtcNow() {
    return App().Clock().UtcNow();
}

DateTime DateTime::FromCalendar(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
    // Nothing is checked here: 30 February 2026 becomes 2 March, so Parse asks for a valid day
    // first.
    const std::int64_t days = std::chrono::sys_days(CalendarDay(year, month, day)).time_since_epoch().count();
    return DateTime{(days + DAYS_BEFORE_1970) * TimeSpan::TICKS_PER_DAY, kind}.AddSeconds(hour * 3600 + minute * 60 +
                                                                                          second);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    return DateTime{UNIX_EPOCH_TICKS, DateTimeKind::Utc}.AddMilliseconds(static_cast<double>(milliseconds));
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    if (!StartsLike(text, "0000-00-00T00:00:00"))
        return std::nullopt;
    const int year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
    const int hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
    if (year < 1 || !CalendarDay(year, month, day).ok() || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    DateTime date = FromCalendar(year, month, day, hour, minute, second);
    text.remove_prefix(19);

    if (StartsLike(text, ".0")) {
        text.remove_prefix(1);
        // The first digit is worth 1,000,000 ticks and the seventh one tick; from the eighth on
        // the worth is 0, so further digits are read but dropped.
        for (std::int64_t worth = TimeSpan::TICKS_PER_SECOND / 10; StartsLike(text, "0"); worth /= 10) {
            date.Ticks += (text[0] - '0') * worth;
            text.remove_prefix(1);
        }
    }

    if (text.empty())
        return date;
    date.Kind = DateTimeKind::Utc;
    if (text == "Z")
        return date;
    if (text.size() != 6 || !(StartsLike(text, "+00:00") || StartsLike(text, "-00:00")))
        return std::nullopt;
    // The offset is taken off to reach UTC: "12:00:00+02:00" is 10:00 UTC, which then becomes
    // local time in the clock's zone, not in the zone written.
    const int offsetMinutes = Digits(text, 1, 2) * 60 + Digits(text, 4, 2);
    return date.AddMinutes(text[0] == '+' ? -offsetMinutes : offsetMinutes).ToLocal();
}

std::string DateTime::ToString() const {
    std::string text =
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
    if (const std::int64_t fraction = Ticks % TimeSpan::TICKS_PER_SECOND) {
        text += fmt::format(".{:07}", fraction);
        // The fraction is not zero here, so trimming ".5000000" stops at ".5" and never eats the
        // point.
        text.erase(text.find_last_not_of('0') + 1);
    }
    if (Kind == DateTimeKind::Utc)
        text += 'Z';
    if (Kind == DateTimeKind::Local) {
        // Subtracts raw ticks, since subtracting the dates would compare them as instants and give
        // 0.
        const std::int64_t ahead = Ticks - ToUtc().Ticks;
        const TimeSpan offset{std::abs(ahead)};
        text += fmt::format("{}{:02}:{:02}", ahead < 0 ? '-' : '+', offset.Hours(), offset.Minutes());
    }
    return text;
}

std::int64_t DateTime::ToUnixMilliseconds() const {
    // A date without a kind counts as UTC here, whereas ToUtc takes it as local.
    const std::int64_t ticks = Kind == DateTimeKind::Local ? ToUtc().Ticks : Ticks;
    return (ticks - UNIX_EPOCH_TICKS) / TimeSpan::TICKS_PER_MILLISECOND;
}

// With an offset of +1 that becomes +2 at 01:00 UTC, local 01:30 that day first gets +2, which
// points to 23:30 UTC the day before; asking there gives +1, and so 00:30 UTC.
DateTime DateTime::ToUtc() const {
    if (Kind == DateTimeKind::Utc)
        return *this;
    // The offset depends on the instant that is sought: guess it, then ask again.
    return DateTime{Ticks, DateTimeKind::Utc} - UtcOffsetAt(Ticks - UtcOffsetAt(Ticks).Ticks);
}

DateTime DateTime::ToLocal() const {
    return Kind == DateTimeKind::Local ? *this : DateTime{Ticks, DateTimeKind::Local} + UtcOffsetAt(Ticks);
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(*this).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).day()));
}

DateTime DateTime::operator+(TimeSpan span) const {
    return {std::clamp<std::int64_t>(Ticks + span.Ticks, 0, MAX_TICKS), Kind};
}

TimeSpan DateTime::operator-(DateTime other) const {
    // Without a kind on both sides there is no common instant, so the readings are subtracted as
    // they stand. Comparisons and equality go through here too.
    if (Kind == DateTimeKind::None || other.Kind == DateTimeKind::None)
        return {Ticks - other.Ticks};
    return {ToUtc().Ticks - other.ToUtc().Ticks};
}

} // namespace vantrel
