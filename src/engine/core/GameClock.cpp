#include "engine/core/GameClock.h"

#include <cstdlib>

namespace vantrel {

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
    const std::int64_t device = _device.UtcNow().Ticks;
    // A device clock that was set back and is right again reads true again, rather than a step ahead.
    if (_offsetTicks > 0 && device >= _lastSeenTicks)
        _offsetTicks = 0;
    std::int64_t ticks = device + _offsetTicks;
    if (ticks < _lastSeenTicks) {
        // The device's clock went back: take the step back out of what it reads from now on.
        _offsetTicks += _lastSeenTicks - ticks;
        ticks = _lastSeenTicks;
    }
    _lastSeenTicks = ticks;
    return ticks;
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
    _offsetTicks += estimate - now;
    _lastSeenTicks = estimate;
}

void GameClock::ResumeFrom(DateTime lastSeen) {
    const std::scoped_lock lock(_mutex);
    _lastSeenTicks = std::max(_lastSeenTicks, lastSeen.ToUtc().Ticks);
}

DateTime GameClock::LastSeen() const {
    const std::scoped_lock lock(_mutex);
    return {_lastSeenTicks, DateTimeKind::Utc};
}

} // namespace vantrel
