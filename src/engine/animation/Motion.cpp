/*
 * Moves every listed motion on once a frame and turns its clock into a lap, a time within that lap
 * and an eased share, which derived classes write. Callbacks may reset, kill or add motions in the
 * middle of a step. AdvanceTo therefore compares run numbers after each call out, and OnFrame
 * removes motions only after its loop.
 */
#include "engine/animation/Motion.h"

#include "engine/core/Application.h"
#include "engine/scene/Node.h"

#include <limits>

namespace vantrel {
namespace {

/// Twelve frames of a sixtieth are 0.2 s, however they round.
constexpr double TIME_TOLERANCE = 1e-6;

const Object* NodeOrSelf(const Object& object) {
    const auto* component = dynamic_cast<const Component*>(&object);
    return component ? &component->Node() : &object;
}

} // namespace

// The life is that of the object handed in, not of its node, so a motion on a component stops
// being active when the component dies.
Motion::Motion(const Object& target, float seconds)
    : _lapSeconds(seconds > 0 ? seconds : 0), _target(NodeOrSelf(target)), _life(target.Life()) {}

// An endless motion with laps of no length counts as 0 long. LapAt then takes its first branch and
// never divides by zero.
double Motion::Length() const {
    if (Laps < 0)
        return _lapSeconds > 0 ? std::numeric_limits<double>::infinity() : 0;
    return double{_lapSeconds} * Laps;
}

int Motion::LapAt(double time) const {
    if (Laps == 1)
        return 0;
    // The very end belongs to the last lap: three laps of 0.5 s at 1.5 s give lap 2, not 3.
    return time >= Length() ? std::max(Laps - 1, 0) : static_cast<int>(time / _lapSeconds);
}

void Motion::AdvanceTo(double time) {
    _time = time;
    if (time + TIME_TOLERANCE < Delay)
        return;
    if (!std::exchange(_hasBegun, true))
        Begin();

    const unsigned run = _run;
    const bool ends = time + TIME_TOLERANCE >= Delay + Length();
    const double played = ends ? Length() : std::max(time - Delay, 0.0);
    // Each lap that a long frame passes over is shown to its end first. With laps of 0.1 s, a step
    // from 0 to 0.25 s ends laps 0 and 1, then shows lap 2 at 0.05 s.
    for (const int lap = LapAt(played); _lap < lap;) {
        ShowLap(_lap, _lapSeconds);
        if (!IsStillOn(run))
            return;
        ++_lap;
        BeginLap();
    }
    ShowLap(_lap, ends ? _lapSeconds : played - double{_lapSeconds} * _lap);

    if (OnUpdate && IsStillOn(run))
        Guarded(OnUpdate);
    // The status is set before the callback, so a Reset made there stands. The callback runs as a
    // copy, and may replace OnComplete meanwhile.
    if (ends && IsStillOn(run)) {
        Status = State::Finished;
        if (OnComplete)
            Guarded(Action(OnComplete));
    }
}

void Motion::ShowLap(int lap, double time) {
    if (IsBackwards(lap))
        Pose(_lapSeconds - time);
    else
        Play(time);
}

void Motion::Pose(double time) {
    // A lap of no length shows its end, except for the negative time by which PoseAt asks for the
    // start.
    Write(Eased(Ease, _lapSeconds > 0 ? static_cast<float>(time / _lapSeconds) : time < 0 ? 0 : 1));
}

void Motion::PoseAt(double time) {
    if (!_hasBegun || Status == State::Killed || !_life.IsAlive())
        return;
    if (time < Delay) {
        Pose(-1);
        return;
    }
    const double played = std::min(time - Delay, Length());
    const int lap = LapAt(played);
    const double inLap = played - double{_lapSeconds} * lap;
    Pose(IsBackwards(lap) ? _lapSeconds - inLap : inLap);
}

void Motion::Reset(State state) {
    if (Status == State::Killed)
        return;
    Status = state;
    _time = 0;
    _lap = 0;
    ++_run;
    BeginLap();
}

void Motion::KillWhereTargetIs(const Object& target) {
    if (_target == &target)
        Status = State::Killed;
}

MotionList& MotionList::Instance() {
    return App().Store<MotionList>();
}

MotionList::MotionList() {
    App().On(Phase::Tweens).Add(this, &MotionList::OnFrame);
}

void MotionList::Add(std::shared_ptr<Motion> motion) {
    if (!std::exchange(motion->IsListed, true))
        _motions.push_back(std::move(motion));
}

// Only marks them, so it may be called during a step; OnFrame drops them later.
void MotionList::KillAll(const Object& target) {
    for (const auto& motion : _motions)
        motion->KillWhereTargetIs(target);
}

void MotionList::OnFrame(float deltaTime) {
    // What a callback starts is added behind, and waits for the next frame.
    for (size_t i = 0, count = _motions.size(); i < count; ++i) {
        Motion& motion = *_motions[i];
        if (motion.Status == Motion::State::Playing && motion.IsActive() && !motion.IsPart)
            Guarded([&] { motion.AdvanceTo(motion.Time() + deltaTime); });
    }
    std::erase_if(_motions, [](const std::shared_ptr<Motion>& motion) {
        // A paused motion that only this list still owns has nobody left to resume it.
        const bool isAbandoned = motion->Status == Motion::State::Paused && motion.use_count() == 1;
        motion->IsListed = motion->IsActive() && !motion->IsPart && !isAbandoned;
        return !motion->IsListed;
    });
}

} // namespace vantrel
