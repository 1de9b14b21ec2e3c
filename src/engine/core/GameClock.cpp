#include "engine/core/GameClock.h"

#include <algorithm>
#include <cstdlib>

namespace vantrel {

GameClock::GameClock(const Clock& device) : _device(device) {
    GoOnFromLocked(_device.UtcNow().Ticks);
}

DateTime GameClock::UtcNow() const {
    const std::scoped_lock lock(_mutex);
    return {_heldTicks ? *_heldTicks : NowLocked(), DateTimeKind::Utc};
}

void GameClock::HoldAt(DateTime at) {
    const std::scoped_lock lock(_mutex);
    _heldTicks = at.Ticks;
}

void GameClock::Release() {
    const std::scoped_lock lock(_mutex);
    _heldTicks.reset();
}

std::int64_t GameClock::NowLocked() const {
    std::int64_t ticks = _fromTicks + (_device.SteadyTicks() - _fromSteadyTicks);
    if (ticks < _lastSeenTicks) {
        // Never back: a later time was given, or the game was played then.
        _fromTicks += _lastSeenTicks - ticks;
        ticks = _lastSeenTicks;
    }
    _lastSeenTicks = ticks;
    return ticks;
}

void GameClock::GoOnFromLocked(std::int64_t ticks) {
    _fromTicks = ticks;
    _fromSteadyTicks = _device.SteadyTicks();
}

void GameClock::Start(std::optional<DateTime> lastSeen) {
    const std::optional<std::int64_t> lastSeenTicks = lastSeen ? std::optional(lastSeen->ToUtc().Ticks) : std::nullopt;
    const std::scoped_lock lock(_mutex);
    _lastSeenTicks = std::max(_lastSeenTicks, lastSeenTicks.value_or(0));
    const std::int64_t device = _device.UtcNow().Ticks;
    // A device clock that was behind the game's and reads as late again reads true again, rather than a step ahead.
    if (_aheadOfDeviceTicks > 0 && device >= _lastSeenTicks)
        _aheadOfDeviceTicks = 0;
    const std::int64_t ticks = std::max(device + _aheadOfDeviceTicks, _lastSeenTicks);
    _aheadOfDeviceTicks = ticks - device;
    _pause.reset();
    GoOnFromLocked(ticks);
}

void GameClock::Pause() {
    const std::scoped_lock lock(_mutex);
    if (_pause)
        return;
    const std::int64_t ticks = _heldTicks ? *_heldTicks : NowLocked();
    const std::int64_t device = _device.UtcNow().Ticks;
    _aheadOfDeviceTicks = ticks - device;
    _pause = {.Ticks = ticks, .DeviceTicks = device};
}

void GameClock::Resume() {
    const std::scoped_lock lock(_mutex);
    if (!_pause)
        return;
    // A machine that slept may have stopped the steady time, and then only the device's clock tells how long the game
    // was away. What it was set by while the game ran is not in that, and a clock set back meanwhile makes no time.
    const std::int64_t device = _device.UtcNow().Ticks;
    const std::int64_t away = std::max<std::int64_t>(device - _pause->DeviceTicks, 0);
    const std::int64_t ticks = std::max(NowLocked(), _pause->Ticks + away);
    _pause.reset();
    _aheadOfDeviceTicks = ticks - device;
    GoOnFromLocked(ticks);
    _lastSeenTicks = ticks;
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
    _aheadOfDeviceTicks += estimate - now;
    _lastSeenTicks = estimate;
}

void GameClock::ResumeFrom(DateTime lastSeen) {
    const std::int64_t ticks = lastSeen.ToUtc().Ticks;
    const std::scoped_lock lock(_mutex);
    _lastSeenTicks = std::max(_lastSeenTicks, ticks);
}

DateTime GameClock::LastSeen() const {
    const std::scoped_lock lock(_mutex);
    return {_lastSeenTicks, DateTimeKind::Utc};
}

} // namespace vantrel
