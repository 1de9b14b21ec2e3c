#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"

#include <string>

namespace vantrel {

/// Carries the seconds gathered since the last tick.
using ZTimerEvent = Event<float>;

/// Gathers frame time, ticks at an interval, and at its target stops or starts over.
/// A countdown of N seconds is `StartTimer(1, N, false)`; something done every P seconds is `StartTimer(P, P, true)`.
class ZTimer {
public:
    explicit ZTimer(std::string id) : _id(std::move(id)) {}

    ZTimerEvent OnStart;
    ZTimerEvent OnTick;
    ZTimerEvent OnStop;
    ZTimerEvent OnRestart;

    /// Does nothing while the timer is working.
    void StartTimer(float interval, double targetTime, bool resetMode);
    void StopTimer(bool dispatchEvent);
    /// Runs again from 0 with the same settings. StartTime and EndTime stay those of the earlier run.
    void RestartTimer(bool dispatchEvent);
    /// Ticks once at most, however long the frame was.
    void Update(float deltaTime);

    const std::string& Id() const { return _id; }
    double TargetTime() const { return _targetTime; }
    double TotalElapsedTime() const { return _totalElapsedTime; }
    bool IsWorking() const { return _isWorking; }
    DateTime StartTime() const { return _startTime; }
    DateTime EndTime() const { return _endTime; }

private:
    bool HasReachedTarget() const;
    void StampRun(double seconds);

    std::string _id;
    float _interval = 0;
    double _targetTime = 0;
    float _elapsedTime = 0;
    double _totalElapsedTime = 0;
    bool _isWorking = false;
    bool _resetMode = false;
    DateTime _startTime;
    DateTime _endTime;
};

} // namespace vantrel
