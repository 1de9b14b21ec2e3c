#pragma once

#include "engine/core/Clock.h"

#include <mutex>
#include <optional>

namespace vantrel {

/// The clock that the game reads. It is the device's clock, moved to agree with the backend's whenever a reply has
/// told that, and it never reads earlier than it has read before: a device clock that is set back, or that starts a
/// run behind the last time this game saw, makes it go on from that last time rather than turn back, until the
/// device's clock reads as late again. Any thread may read it.
class GameClock final : public Clock {
public:
    explicit GameClock(const Clock& device) : _device(device) {}

    DateTime UtcNow() const override;
    TimeSpan UtcOffset(DateTime utc) const override { return _device.UtcOffset(utc); }

    /// While a reply is read that was asked for at `askedAt` by this clock. Only then does Learn listen.
    void OpenReply(DateTime askedAt);
    void CloseReply();
    /// The reply being read says that the backend's clock read this as it answered. The backend keeps the game's
    /// timers, so its clock wins, even where that is earlier than this clock has read. A reply that took long to come
    /// back tells too little to set a clock by, and a difference under a second is the network's.
    void Learn(DateTime backendNow);
    /// Reads `at` until released, for a host that pauses the game at the time of its last frame after the machine
    /// slept. Nothing of it is kept.
    void HoldAt(DateTime at);
    void Release();
    /// Goes on from a time that an earlier run gave, when the device's clock now reads earlier.
    void ResumeFrom(DateTime lastSeen);
    /// The latest time given.
    DateTime LastSeen() const;

private:
    static constexpr std::int64_t LONGEST_ROUND_TRIP_TICKS = 2 * TimeSpan::TICKS_PER_SECOND;
    static constexpr std::int64_t TOLERANCE_TICKS = TimeSpan::TICKS_PER_SECOND;

    std::int64_t NowLocked() const;

    const Clock& _device;
    mutable std::mutex _mutex;
    mutable std::int64_t _offsetTicks = 0;
    mutable std::int64_t _lastSeenTicks = 0;
    std::optional<std::int64_t> _replyAskedAtTicks;
    std::optional<std::int64_t> _heldTicks;
};

} // namespace vantrel
