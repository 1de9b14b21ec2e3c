#include "framework/timer/ZTimer.h"

#include <algorithm>

namespace vantrel {
namespace {

// Beyond the calendar's end; it keeps a target of "never" a usable date.
constexpr double LONGEST_RUN = 3e11;

} // namespace

void ZTimer::StartTimer(float interval, double targetTime, bool resetMode) {
    if (_isWorking)
        return;
    _interval = interval;
    _targetTime = targetTime;
    _resetMode = resetMode;
    RestartTimer(false);
    StampRun(std::max(targetTime, 0.0));
    OnStart(0);
}

void ZTimer::StopTimer(bool dispatchEvent) {
    _isWorking = false;
    if (dispatchEvent)
        OnStop(float{_elapsedTime});
}

void ZTimer::RestartTimer(bool dispatchEvent) {
    _elapsedTime = 0;
    _totalElapsedTime = 0;
    _isWorking = true;
    if (dispatchEvent)
        OnRestart(0);
}

void ZTimer::Update(float deltaTime) {
    if (!_isWorking)
        return;
    _elapsedTime += deltaTime;
    _totalElapsedTime += deltaTime;
    if (_elapsedTime < _interval)
        return;

    // Handlers get a copy: one of them may restart the timer before the next has run.
    OnTick(float{_elapsedTime});
    if (HasReachedTarget()) {
        if (_resetMode) {
            OnRestart(float{_elapsedTime});
            _totalElapsedTime = 0;
            StampRun(_targetTime);
        } else {
            StopTimer(true);
        }
    }
    _elapsedTime = 0;
}

bool ZTimer::HasReachedTarget() const {
    // The float sum can run ahead of the double one, so a full interval that spans the target counts as well.
    const bool intervalSpansTarget = _interval >= static_cast<float>(_targetTime) && _elapsedTime >= _interval;
    return _totalElapsedTime >= _targetTime || intervalSpansTarget;
}

void ZTimer::StampRun(double seconds) {
    _startTime = DateTime::UtcNow();
    _endTime = _startTime.AddSeconds(std::clamp(seconds, -LONGEST_RUN, LONGEST_RUN));
}

} // namespace vantrel
