#pragma once

#include "engine/core/Clock.h"

#include <mutex>
#include <optional>

namespace vantrel {

/// What a run of the game keeps of its clock for the next: a time that the clock gave, and the machine's boot and
/// steady time at that instant, by which a start within the same boot tells how long the game was away.
struct ClockReading {
    DateTime Time;
    /// Empty where the system names no boot, or the run that kept it did not know its steady time.
    std::string BootId;
    std::int64_t SteadyTicks = 0;
};

/// The clock that the game reads. While the game runs, its time passes by the device's steady time, which no setting
/// of the device's clock moves; the device's clock itself is read only where the game pauses and resumes, to tell how
/// long it was away, and where a start finds the machine booted since the game last ran. A start within the same boot
/// goes on from the last reading by the steady time alone. It is moved to agree with the backend's clock whenever a
/// reply has told that, and it never reads earlier than it has read before: a device clock that starts a run after a
/// boot behind the last time this game saw makes it go on from that last time rather than turn back. Any thread may
/// read it.
class GameClock final : public Clock {
public:
    /// Reads the device's clock as the game starts.
    explicit GameClock(const Clock& device);

    DateTime UtcNow() const override;
    TimeSpan UtcOffset(DateTime utc) const override { return _device.UtcOffset(utc); }
    std::int64_t SteadyTicks() const override { return _device.SteadyTicks(); }
    std::string BootId() const override { return _device.BootId(); }

    /// A run starts, as a new process does, from what an earlier run kept: within the same boot it goes on from that
    /// by the steady time; otherwise it reads the device's clock, and goes on from the kept time where the device's
    /// clock reads earlier.
    void Start(const std::optional<ClockReading>& kept);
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
    /// slept: a pause meanwhile is at that time, and nothing else of it is kept. `steadyTicks` is the steady time of
    /// that moment.
    void HoldAt(DateTime at, std::int64_t steadyTicks);
    void Release();
    /// Goes on from a time at which the game was played, when this clock reads earlier.
    void ResumeFrom(DateTime lastSeen);
    /// How often the time has left the course of the steady time: at a start, a resume, a reply from the backend, or
    /// where it would have gone back. A reading kept before the latest of these is not one to go on from.
    std::uint64_t Jumps() const;
    /// The time now, with the boot and the steady time of the same instant, for the next run to go on from.
    ClockReading Read() const;

private:
    static constexpr std::int64_t LONGEST_ROUND_TRIP_TICKS = 2 * TimeSpan::TICKS_PER_SECOND;
    static constexpr std::int64_t TOLERANCE_TICKS = TimeSpan::TICKS_PER_SECOND;

    /// The game's time at that steady time, which is now.
    std::int64_t NowLocked(std::int64_t steadyTicks) const;
    std::int64_t NowLocked() const { return NowLocked(_device.SteadyTicks()); }
    /// Time goes on from `ticks` by the steady time from now on.
    void GoOnFromLocked(std::int64_t ticks);

    const Clock& _device;
    mutable std::mutex _mutex;
    /// The game's time at the steady time `_fromSteadyTicks`, from which it goes on.
    mutable std::int64_t _fromTicks = 0;
    std::int64_t _fromSteadyTicks = 0;
    mutable std::int64_t _lastSeenTicks = 0;
    mutable std::uint64_t _jumps = 0;
    /// The game's time and the device's clock as the game paused, while it is paused.
    struct PauseReading {
        std::int64_t Ticks;
        std::int64_t DeviceTicks;
    };
    std::optional<PauseReading> _pause;
    std::optional<std::int64_t> _replyAskedAtTicks;
    /// The time held at, and the steady time of that moment.
    struct Hold {
        std::int64_t Ticks;
        std::int64_t SteadyTicks;
    };
    std::optional<Hold> _hold;
};

} // namespace vantrel
