#pragma once

#include "engine/animation/Ease.h"
#include "engine/scene/Node.h"

namespace vantrel {

class Graphic;
class Motion;

/// A handle to a change over time; dropping it stops nothing, and an empty one ignores every call.
///
/// A tween plays from the frame in which it is made, on inactive nodes too, and dies with its target. It takes its
/// start value when its delay is over. Of two on one property, the newer writes last.
class Tween {
public:
    static constexpr int FOREVER = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<Motion> motion) : _motion(std::move(motion)) {}

    // Settings. The ease is OutQuad unless another is chosen.

    Tween Ease(vantrel::Ease ease) const;
    Tween Delay(float seconds) const;
    /// Plays that many times from the start.
    Tween Loops(int count = FOREVER) const;
    /// Plays that many times, every second one backwards.
    Tween Yoyo(int count = FOREVER) const;

    /// Calls a method or lambda after each frame's change, for as long as `owner` lives.
    template <class Owner, class Function>
    Tween OnUpdate(Owner* owner, Function function) const {
        return SetOnUpdate(Callback(owner, std::move(function)));
    }

    /// The same, once the tween has played to its end.
    template <class Owner, class Function>
    Tween OnComplete(Owner* owner, Function function) const {
        return SetOnComplete(Callback(owner, std::move(function)));
    }

    // Control.

    void Pause() const;
    void Resume() const;
    /// Plays again from the start values that it took the first time, even when it has finished.
    void Restart() const;
    /// Puts the start values back and pauses there.
    void Rewind() const;
    /// Stops for good where it stands, without completing.
    void Kill() const;

    /// Playing or paused: neither finished nor killed.
    bool IsActive() const;
    bool IsPlaying() const;
    /// How much of its time has passed, from 0 to 1; 0 when it is not active.
    float ElapsedShare() const;

    /// A routine can wait until the tween has finished or was killed.
    Wait operator co_await() const;

protected:
    friend class Sequence;

    Tween SetOnUpdate(Action call) const;
    Tween SetOnComplete(Action call) const;

    std::shared_ptr<Motion> _motion;
};

/// A tween made of others, which it takes over: add them in the frame in which they are made.
class Sequence : public Tween {
public:
    Sequence() = default;
    /// It dies with its owner; a part whose own target dies is skipped.
    explicit Sequence(const Object* owner);

    /// After everything so far.
    Sequence Append(const Tween& part) const;
    /// Together with the part that was appended last.
    Sequence Join(const Tween& part) const;
    Sequence Insert(float seconds, const Tween& part) const;
    Sequence AppendInterval(float seconds) const;

    template <class Owner, class Function>
    Sequence AppendCallback(Owner* owner, Function function) const {
        return Append(Interval(0).OnComplete(owner, std::move(function)));
    }

private:
    Tween Interval(float seconds) const;
};

/// A node, or a component that stands for its node, by reference or by Ref.
struct TweenTarget {
    TweenTarget(vantrel::Node& node) : Node(node) {}
    TweenTarget(const Component& component) : Node(component.Node()) {}
    template <class T>
    TweenTarget(const Ref<T>& link) : TweenTarget(*link) {}

    vantrel::Node& Node;
};

/// Each of these starts a tween from the present value to the given one.
namespace Tweens {

Tween AnchoredMove(TweenTarget target, Vec2 to, float seconds);
Tween AnchoredMoveX(TweenTarget target, float to, float seconds);
Tween AnchoredMoveY(TweenTarget target, float to, float seconds);
Tween LocalMove(TweenTarget target, Vec2 to, float seconds);
Tween LocalMoveX(TweenTarget target, float to, float seconds);
Tween LocalMoveY(TweenTarget target, float to, float seconds);
Tween WorldMove(TweenTarget target, Vec2 to, float seconds);
Tween WorldMoveX(TweenTarget target, float to, float seconds);
Tween WorldMoveY(TweenTarget target, float to, float seconds);
/// Along a Catmull-Rom curve through world positions. The ease applies to the distance along it.
Tween WorldPath(TweenTarget target, std::vector<Vec2> waypoints, float seconds);

Tween Scale(TweenTarget target, Vec2 to, float seconds);
Tween Scale(TweenTarget target, float to, float seconds);
Tween SizeDelta(TweenTarget target, Vec2 to, float seconds);
/// To an angle, the short way round.
Tween Rotate(TweenTarget target, float degrees, float seconds);
/// By any number of degrees, anticlockwise.
Tween RotateBy(TweenTarget target, float degrees, float seconds);

Tween Tint(const Ref<Graphic>& graphic, Color to, float seconds);
/// One image or text.
Tween Fade(const Ref<Graphic>& graphic, float to, float seconds);
/// A node and all below it, through its CanvasGroup, which is added if need be.
Tween FadeGroup(TweenTarget target, float to, float seconds);

/// Jitters by up to that distance, ever less, and ends where it began.
Tween Shake(TweenTarget target, float distance, float seconds);
/// Swells by that share of its scale and springs back.
Tween Punch(TweenTarget target, float share, float seconds);

/// Hands each value on the way to `set`, for as long as `owner` lives.
Tween Value(const Object* owner, float from, float to, float seconds, std::function<void(float)> set);

/// Kills every tween of a node, its graphics' included, and the values and sequences that its components own.
void KillAll(TweenTarget target);

} // namespace Tweens

} // namespace vantrel
