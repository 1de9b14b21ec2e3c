#pragma once

#include "engine/core/Clock.h"

#include <mutex>
#include <optional>

namespace vantrel {

/// The clock that the game reads. While the game runs, its time passes by the device's steady time, which no setting
/// of the device's clock moves; the device's clock itself is read only where the game starts, pauses and resumes, to
/// tell how long it was away. It is moved to agree with the backend's clock whenever a reply has told that, and it
/// never reads earlier than it has read before: a device clock that starts a run behind the last time this game saw
/// makes it go on from that last time rather than turn back, until the device's clock reads as late again. Any thread
/// may read it.
class GameClock final : public Clock {
public:
    /// Reads the device's clock as the game starts.
    explicit GameClock(const Clock& device);

    DateTime UtcNow() const override;
    TimeSpan UtcOffset(DateTime utc) const override { return _device.UtcOffset(utc); }
    std::int64_t SteadyTicks() const override { return _device.SteadyTicks(); }

    /// A run starts and reads the device's clock, and goes on from `lastSeen`, a time that an earlier run gave, where
    /// the device's clock reads earlier.
    void Start(std::optional<DateTime> lastSeen);
    /// Time passes by the steady time while the game is paused too. As it resumes, the device's clock tells how long
    /// it was away, where that is longer.
    void Pause();
    void Resume();
    /// While a reply is read that was asked for at `askedAt` by this clock. Only then does Learn listen.
    void OpenReply(DateTime askedAt);
    void CloseReply();
    /// The reply being read says that the backend's clock read this as it answered. The backend keeps the game's
    /// timers, so its clock wins, even where that is earlier than this clock has read. A reply that took long to come
    /// back tells too little to set a clock by, and a difference under a second is the network's.
    void Learn(DateTime backendNow);
    /// Reads `at` until released, for a host that pauses the game at the time of its last frame after the machine
    /// slept: a pause meanwhile is at that time, and nothing else of it is kept.
    void HoldAt(DateTime at);
    void Release();
    /// Goes on from a time at which the game was played, when this clock reads earlier.
    void ResumeFrom(DateTime lastSeen);
    /// The latest time given.
    DateTime LastSeen() const;

private:
    static constexpr std::int64_t LONGEST_ROUND_TRIP_TICKS = 2 * TimeSpan::TICKS_PER_SECOND;
    static constexpr std::int64_t TOLERANCE_TICKS = TimeSpan::TICKS_PER_SECOND;

    std::int64_t NowLocked() const;
    /// Time goes on from `ticks` by the steady time from now on.
    void GoOnFromLocked(std::int64_t ticks);

    const Clock& _device;
    mutable std::mutex _mutex;
    /// The game's time at the steady time `_fromSteadyTicks`, from which it goes on.
    mutable std::int64_t _fromTicks = 0;
    std::int64_t _fromSteadyTicks = 0;
    /// How far the game's time was ahead of the device's clock where it was last read.
    std::int64_t _aheadOfDeviceTicks = 0;
    mutable std::int64_t _lastSeenTicks = 0;
    /// The game's time and the device's clock as the game paused, while it is paused.
    struct PauseReading {
        std::int64_t Ticks;
        std::int64_t DeviceTicks;
    };
    std::optional<PauseReading> _pause;
    std::optional<std::int64_t> _replyAskedAtTicks;
    std::optional<std::int64_t> _heldTicks;
};

} // namespace vantrel
