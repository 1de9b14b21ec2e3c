#pragma once

#include "engine/animation/Ease.h"
#include "engine/core/Callback.h"

#include <memory>
#include <vector>

namespace vantrel {

/// What lies behind a Tween: its clock, its laps and its callbacks. A derived class says what changes.
class Motion {
public:
    enum class State { Playing, Paused, Finished, Killed };

    /// A component as the target stands for its node.
    Motion(const Object& target, float seconds);
    virtual ~Motion() = default;

    /// Moves on to that many seconds after the start, the delay included.
    void AdvanceTo(double time);
    /// Shows an earlier time, without callbacks.
    void PoseAt(double time);
    /// Sets the clock back to the start. The start values stay as they were taken.
    void Reset(State state);
    virtual void KillWhereTargetIs(const Object& target);

    bool IsActive() const { return (Status == State::Playing || Status == State::Paused) && _life.IsAlive(); }
    const Object& Target() const { return *_target; }
    double Time() const { return _time; }
    /// Of all laps, without the delay.
    double Length() const;

    State Status = State::Playing;
    vantrel::Ease Ease = Ease::OutQuad;
    float Delay = 0;
    int Laps = 1; ///< Negative for no end.
    bool IsYoyo = false;
    bool IsPart = false;   ///< Of a sequence, which steps it.
    bool IsListed = false; ///< In MotionList.
    Action OnUpdate;
    Action OnComplete;

protected:
    /// Takes the start values.
    virtual void Begin() {}
    /// Writes the values for a share of the way, which an ease may have pushed beyond 0 or 1.
    virtual void Write(float /*share*/) {}
    /// Shows a time within one lap: Play going forward, Pose otherwise.
    virtual void Play(double time) { Pose(time); }
    virtual void Pose(double time);
    virtual void BeginLap() {}

    /// Changes with every Reset, so that a step can tell that a callback has overtaken it.
    unsigned Run() const { return _run; }
    bool IsStillOn(unsigned run) const { return _run == run && Status == State::Playing; }

    float _lapSeconds;

private:
    int LapAt(double time) const;
    bool IsBackwards(int lap) const { return IsYoyo && lap % 2 == 1; }
    void ShowLap(int lap, double time);

    const Object* _target;
    Lifetime _life;
    double _time = 0;
    int _lap = 0;
    unsigned _run = 0;
    bool _hasBegun = false;
};

/// Steps the application's motions, oldest first.
class MotionList final : public Object {
public:
    static MotionList& Instance();

    MotionList();

    void Add(std::shared_ptr<Motion> motion);
    void KillAll(const Object& target);

private:
    void OnFrame(float deltaTime);

    std::vector<std::shared_ptr<Motion>> _motions;
};

} // namespace vantrel
