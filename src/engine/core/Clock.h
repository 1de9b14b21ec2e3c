#pragma once

#include "engine/core/DateTime.h"

#include <atomic>

namespace vantrel {

/// Where the date, the time zone and the passing of time come from. Any thread may read it.
class Clock {
public:
    virtual ~Clock() = default;

    /// The device's clock, which its owner may set to anything, at any time.
    virtual DateTime UtcNow() const = 0;
    /// How far local time is ahead of UTC at that instant.
    virtual TimeSpan UtcOffset(DateTime utc) const = 0;
    /// Ticks (100 ns) since a moment of the clock's own, moved only by the time that passes: no setting of the device's
    /// clock moves them, and they never go back.
    virtual std::int64_t SteadyTicks() const = 0;
};

/// The machine's clocks. Its steady time goes on while the machine sleeps, where the system counts that.
class SystemClock final : public Clock {
public:
    DateTime UtcNow() const override;
    TimeSpan UtcOffset(DateTime utc) const override;
    std::int64_t SteadyTicks() const override;
};

/// A clock that moves only when told to.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(DateTime startUtc, TimeSpan utcOffset = {}) : _ticks(startUtc.Ticks), _utcOffset(utcOffset) {}

    /// Time passes, and the device's clock reads that much later. Time never runs back, so a negative number of
    /// seconds is the device's clock set back, as Shift does.
    void Advance(double seconds);
    /// The device's clock set that many seconds forward, or back for a negative number: no time passes.
    void Shift(double seconds);

    DateTime UtcNow() const override { return {_ticks, DateTimeKind::Utc}; }
    TimeSpan UtcOffset(DateTime) const override { return _utcOffset; }
    std::int64_t SteadyTicks() const override { return _steadyTicks; }

private:
    std::atomic<std::int64_t> _ticks;
    std::atomic<std::int64_t> _steadyTicks = 0;
    TimeSpan _utcOffset;
};

} // namespace vantrel
