#include "engine/core/GameClock.h"

#include <algorithm>
#include <cstdlib>

namespace vantrel {

GameClock::GameClock(const Clock& device) : _device(device) {
    GoOnFromLocked(_device.UtcNow().Ticks);
}

DateTime GameClock::UtcNow() const {
    const std::scoped_lock lock(_mutex);
    return {_hold ? _hold->Ticks : NowLocked(), DateTimeKind::Utc};
}

void GameClock::HoldAt(DateTime at, std::int64_t steadyTicks) {
    const std::scoped_lock lock(_mutex);
    _hold = {.Ticks = at.Ticks, .SteadyTicks = steadyTicks};
}

void GameClock::Release() {
    const std::scoped_lock lock(_mutex);
    _hold.reset();
}

std::int64_t GameClock::NowLocked(std::int64_t steadyTicks) const {
    std::int64_t ticks = _fromTicks + (steadyTicks - _fromSteadyTicks);
    if (ticks < _lastSeenTicks) {
        // Never back: a later time was given, or the game was played then.
        _fromTicks += _lastSeenTicks - ticks;
        ticks = _lastSeenTicks;
        ++_jumps;
    }
    _lastSeenTicks = ticks;
    return ticks;
}

void GameClock::GoOnFromLocked(std::int64_t ticks) {
    _fromTicks = ticks;
    _fromSteadyTicks = _device.SteadyTicks();
}

void GameClock::Start(const std::optional<ClockReading>& kept) {
    const std::scoped_lock lock(_mutex);
    const std::int64_t steady = _device.SteadyTicks();
    const std::int64_t keptTicks = kept ? kept->Time.ToUtc().Ticks : 0;
    std::int64_t ticks = 0;
    if (kept && !kept->BootId.empty() && kept->BootId == _device.BootId() && kept->SteadyTicks <= steady) {
        // The machine has been up since: the time away is the steady time's, whatever the device's clock did
        // meanwhile, or while the game last ran.
        ticks = keptTicks + (steady - kept->SteadyTicks);
    } else {
        // After a boot only the device's clock tells how long the game was away, and it may read too early, as a
        // hardware clock kept in local time does: then the game goes on from its last time.
        ticks = std::max(_device.UtcNow().Ticks, keptTicks);
    }
    // As a new process: nothing of an earlier run is kept but what it stored.
    _pause.reset();
    _replyAskedAtTicks.reset();
    _lastSeenTicks = ticks;
    _fromTicks = ticks;
    _fromSteadyTicks = steady;
    ++_jumps;
}

void GameClock::Pause() {
    const std::scoped_lock lock(_mutex);
    if (_pause)
        return;
    _pause = {.Ticks = _hold ? _hold->Ticks : NowLocked(), .DeviceTicks = _device.UtcNow().Ticks};
}

void GameClock::Resume() {
    const std::scoped_lock lock(_mutex);
    if (!_pause)
        return;
    // A machine that slept may have stopped the steady time, and then only the device's clock tells how long the game
    // was away. What it was set by while the game ran is not in that, and a clock set back meanwhile makes no time.
    const std::int64_t away = std::max<std::int64_t>(_device.UtcNow().Ticks - _pause->DeviceTicks, 0);
    const std::int64_t ticks = std::max(NowLocked(), _pause->Ticks + away);
    _pause.reset();
    GoOnFromLocked(ticks);
    _lastSeenTicks = ticks;
    ++_jumps;
}

void GameClock::OpenReply(DateTime askedAt) {
    const std::scoped_lock lock(_mutex);
    _replyAskedAtTicks = askedAt.Ticks;
}

void GameClock::CloseReply() {
    const std::scoped_lock lock(_mutex);
    _replyAskedAtTicks.reset();
}

void GameClock::Learn(DateTime backendNow) {
    const std::scoped_lock lock(_mutex);
    if (!_replyAskedAtTicks)
        return;
    const std::int64_t now = NowLocked();
    const std::int64_t roundTrip = now - *_replyAskedAtTicks;
    if (roundTrip < 0 || roundTrip > LONGEST_ROUND_TRIP_TICKS)
        return;
    // The backend answered somewhere within the round trip; its middle is the best guess.
    const std::int64_t estimate = backendNow.Ticks + roundTrip / 2;
    if (std::llabs(estimate - now) < TOLERANCE_TICKS)
        return;
    _fromTicks += estimate - now;
    _lastSeenTicks = estimate;
    ++_jumps;
}

void GameClock::ResumeFrom(DateTime lastSeen) {
    const std::int64_t ticks = lastSeen.ToUtc().Ticks;
    const std::scoped_lock lock(_mutex);
    _lastSeenTicks = std::max(_lastSeenTicks, ticks);
}

std::uint64_t GameClock::Jumps() const {
    const std::scoped_lock lock(_mutex);
    return _jumps;
}

ClockReading GameClock::Read() const {
    const std::scoped_lock lock(_mutex);
    if (_hold)
        return {
            .Time = {_hold->Ticks, DateTimeKind::Utc}, .BootId = _device.BootId(), .SteadyTicks = _hold->SteadyTicks};
    const std::int64_t steady = _device.SteadyTicks();
    return {.Time = {NowLocked(steady), DateTimeKind::Utc}, .BootId = _device.BootId(), .SteadyTicks = steady};
}

} // namespace vantrel
