#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel {

/// A length of time in ticks of 100 ns.
struct TimeSpan {
    static constexpr std::int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr std::int64_t TICKS_PER_SECOND = 1000 * TICKS_PER_MILLISECOND;
    static constexpr std::int64_t TICKS_PER_DAY = 86'400 * TICKS_PER_SECOND;

    std::int64_t Ticks = 0;

    /// These round to the millisecond, and throw for more than the calendar's 10,000 years.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86'400); }

    double TotalMilliseconds() const { return static_cast<double>(Ticks) / TICKS_PER_MILLISECOND; }
    double TotalSeconds() const { return static_cast<double>(Ticks) / TICKS_PER_SECOND; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalSeconds() / 3600; }
    double TotalDays() const { return TotalSeconds() / 86'400; }

    /// The parts of a reading such as "2 days 03:04:05".
    int Days() const { return static_cast<int>(Ticks / TICKS_PER_DAY); }
    int Hours() const { return static_cast<int>(Ticks / TICKS_PER_SECOND / 3600 % 24); }
    int Minutes() const { return static_cast<int>(Ticks / TICKS_PER_SECOND / 60 % 60); }
    int Seconds() const { return static_cast<int>(Ticks / TICKS_PER_SECOND % 60); }

    auto operator<=>(const TimeSpan&) const = default;
    TimeSpan operator+(TimeSpan other) const { return {Ticks + other.Ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {Ticks - other.Ticks}; }
};

enum class DateTimeKind { None, Utc, Local };

/// A clock reading in ticks from the first moment of year 1. Two dates that both have a kind are compared and
/// subtracted as instants, so neither the time zone nor summer time can add or take away an hour.
struct DateTime {
    std::int64_t Ticks = 0;
    DateTimeKind Kind = DateTimeKind::None;

    /// The running application's clock.
    static DateTime UtcNow();
    static DateTime Now() { return UtcNow().ToLocal(); }

    static DateTime FromCalendar(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                 DateTimeKind kind = DateTimeKind::None);
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
    /// Reads ISO 8601. A "Z" gives UTC, an offset local time, neither no kind.
    static std::optional<DateTime> Parse(std::string_view text);

    /// ISO 8601, with up to seven fraction digits.
    std::string ToString() const;
    std::int64_t ToUnixMilliseconds() const;
    /// A date without a kind is taken to be of the other kind.
    DateTime ToUtc() const;
    DateTime ToLocal() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    TimeSpan TimeOfDay() const { return {Ticks % TimeSpan::TICKS_PER_DAY}; }
    /// The same day at 00:00.
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddMilliseconds(double milliseconds) const { return *this + TimeSpan::FromMilliseconds(milliseconds); }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    /// These stop at the calendar's ends.
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + TimeSpan{-span.Ticks}; }

    TimeSpan operator-(DateTime other) const;
    std::strong_ordering operator<=>(DateTime other) const { return (*this - other).Ticks <=> 0; }
    bool operator==(DateTime other) const { return (*this - other).Ticks == 0; }
};

} // namespace vantrel
