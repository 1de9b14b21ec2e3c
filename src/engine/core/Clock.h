#pragma once

#include "engine/core/DateTime.h"

#include <atomic>

namespace vantrel {

/// Where the date and the time zone come from. Any thread may read it.
class Clock {
public:
    virtual ~Clock() = default;

    virtual DateTime UtcNow() const = 0;
    /// How far local time is ahead of UTC at that instant.
    virtual TimeSpan UtcOffset(DateTime utc) const = 0;
};

class SystemClock final : public Clock {
public:
    DateTime UtcNow() const override;
    TimeSpan UtcOffset(DateTime utc) const override;
};

/// A clock that moves only when told to, in either direction.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(DateTime startUtc, TimeSpan utcOffset = {}) : _ticks(startUtc.Ticks), _utcOffset(utcOffset) {}

    void Advance(double seconds);

    DateTime UtcNow() const override { return {_ticks, DateTimeKind::Utc}; }
    TimeSpan UtcOffset(DateTime) const override { return _utcOffset; }

private:
    std::atomic<std::int64_t> _ticks;
    TimeSpan _utcOffset;
};

} // namespace vantrel
