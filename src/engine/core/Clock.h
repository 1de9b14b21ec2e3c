#pragma once

#include "engine/core/DateTime.h"

#include <atomic>
#include <string>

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
    /// clock moves them, and they never go back while the machine is up.
    virtual std::int64_t SteadyTicks() const = 0;
    /// Names the machine's boot from which the steady time counts, so that steady times can be compared across runs
    /// of the game: only two of one boot can. Empty where the system names none, as where it counts from each run.
    virtual std::string BootId() const = 0;
};

/// The machine's clocks. Its steady time is the boot time, which goes on while the machine sleeps, where the system
/// has one, and then the kernel's boot id names its boot.
class SystemClock final : public Clock {
public:
    SystemClock();

    DateTime UtcNow() const override;
    TimeSpan UtcOffset(DateTime utc) const override;
    std::int64_t SteadyTicks() const override;
    std::string BootId() const override { return _bootId; }

private:
    std::string _bootId;
};

/// A clock that moves only when told to, on a machine that boots when the clock is made and again when told to.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(DateTime startUtc, TimeSpan utcOffset = {}) : _ticks(startUtc.Ticks), _utcOffset(utcOffset) {}

    /// Time passes, and the device's clock reads that much later. Time never runs back, so a negative number of
    /// seconds is the device's clock set back, as Shift does.
    void Advance(double seconds);
    /// The device's clock set that many seconds forward, or back for a negative number: no time passes.
    void Shift(double seconds);
    /// The machine is down for that many seconds, which the device's clock counts, and boots again: its steady time
    /// starts again from nothing under a new boot id.
    void Reboot(double seconds);
    /// The time that has passed since the clock was made, across boots.
    TimeSpan Passed() const { return TimeSpan{_passedTicks}; }

    DateTime UtcNow() const override { return {_ticks, DateTimeKind::Utc}; }
    TimeSpan UtcOffset(DateTime) const override { return _utcOffset; }
    std::int64_t SteadyTicks() const override { return _steadyTicks; }
    std::string BootId() const override;

private:
    std::atomic<std::int64_t> _ticks;
    std::atomic<std::int64_t> _steadyTicks = 0;
    std::atomic<std::int64_t> _passedTicks = 0;
    std::atomic<int> _boots = 0;
    /// The first boot's id follows from the start, so that the same start gives the same saved documents.
    std::int64_t _startTicks = _ticks;
    TimeSpan _utcOffset;
};

} // namespace vantrel
