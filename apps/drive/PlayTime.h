#pragma once

#include "engine/host/HeadlessHost.h"

namespace vantrel {

/// The time that the drive's player has played since a moment: by the time that passes on the device, which neither a
/// setting of the device's clock nor the backend's clock moves, across restarts and reboots. The one reading of it.
class PlayTime {
public:
    /// From now on.
    explicit PlayTime(const HeadlessHost& game) : _clock(game.DeviceClock()), _start(_clock.Passed()) {}

    TimeSpan Span() const { return _clock.Passed() - _start; }
    double Seconds() const { return Span().TotalSeconds(); }

private:
    const VirtualClock& _clock;
    TimeSpan _start;
};

} // namespace vantrel
