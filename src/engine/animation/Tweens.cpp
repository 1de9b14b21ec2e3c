/*
 * Builds each tween from two functions: one takes the start value, the other writes a blend for a
 * share of the way. Start wraps them in a Motion and hands it to the MotionList, which drives it
 * from then on. Plain fields go through Field, computed positions through Move or MoveAlong, and
 * the remaining effects call Start with their own functions. What a function refers to must live
 * as long as the motion's target.
 */
#include "engine/animation/Motion.h"
#include "engine/animation/Tween.h"
#include "engine/core/Console.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Graphic.h"

namespace vantrel::Tweens {
namespace {

constexpr float TURN = 2 * std::numbers::pi_v<float>;

/// Takes a start value from `take`, then hands it to `write` with each share of the way. Neither is called once the
/// target is gone, so both may hold plain references to it.
template <class Take, class Put>
Tween Start(const Object& target, float seconds, Take take, Put write) {
    // The start value has whatever type `take` returns: a number, a vector, or a whole Path for
    // WorldPath. It needs a default constructor, as it stays empty until Begin.
    class Change final : public Motion {
    public:
        Change(const Object& target, float seconds, Take take, Put write)
            : Motion(target, seconds), _take(std::move(take)), _write(std::move(write)) {}

    private:
        void Begin() override { _start = _take(); }
        void Write(float share) override { _write(_start, share); }

        Take _take;
        Put _write;
        std::invoke_result_t<Take> _start{};
    };

    const std::shared_ptr<Motion> motion = std::make_shared<Change>(target, seconds, std::move(take), std::move(write));
    MotionList::Instance().Add(motion);
    return Tween(motion);
}

// The field is held by reference, so it must belong to the target or to something that lives as
// long.
template <class T>
Tween Field(const Object& target, T& field, T to, float seconds) {
    return Start(
        target, seconds, [&field] { return field; }, [&field, to](T from, float t) { field = Lerp(from, to, t); });
}

/// A position that is worked out from the node's fields.
struct Space {
    Vec2 (Node::*Get)() const;
    void (Node::*Set)(Vec2);
};

constexpr Space LOCAL{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Space WORLD{&Node::WorldPosition, &Node::SetWorldPosition};

// The goal is fixed in the chosen space, and each write works out the node's fields anew. A world
// goal therefore still holds when the parents move meanwhile.
Tween Move(Node& node, Space space, Vec2 to, float seconds) {
    return Start(
        node, seconds, [&node, space] { return (node.*space.Get)(); },
        [&node, space, to](Vec2 from, float t) { (node.*space.Set)(Lerp(from, to, t)); });
}

Tween MoveAlong(float Vec2::*axis, Node& node, Space space, float to, float seconds) {
    return Start(
        node, seconds, [=, &node] { return (node.*space.Get)().*axis; },
        [=, &node](float from, float t) {
            // The position is read afresh each time and only one axis replaced, so that an X and a
            // Y tween can run on one node together.
            Vec2 position = (node.*space.Get)();
            position.*axis = Lerp(from, to, t);
            (node.*space.Set)(position);
        });
}

/// A Catmull-Rom curve, cut into short straight pieces so that it can be walked by distance.
class Path {
public:
    Path() = default;

    // Expects at least one knot; a single one gives a curve that stays at that point. Three knots
    // give two spans of 10 pieces, so 21 points with the first.
    explicit Path(const std::vector<Vec2>& knots) : _points{knots.front()}, _distances{0} {
        const int last = static_cast<int>(knots.size()) - 1;
        // Indexes outside the list repeat the end knots, which gives the first and last span the
        // neighbours that the formula needs.
        const auto knot = [&](int index) { return knots[std::clamp(index, 0, last)]; };
        for (int i = 0; i < last; ++i) {
            for (int piece = 1; piece < PIECES; ++piece)
                Add(Between(knot(i - 1), knot(i), knot(i + 1), knot(i + 2), static_cast<float>(piece) / PIECES));
            // The knot itself closes the span, so the curve passes through it without rounding.
            Add(knot(i + 1));
        }
    }

    Vec2 At(float share) const {
        // Clamping holds the node at the ends of the path when an ease overshoots.
        const float distance = Clamp01(share) * _distances.back();
        // The first distance is 0, so `next` is at least 1. The entry found is strictly greater
        // than the one before it, so repeated points cannot cause a division by zero. With
        // distances 0, 2 and 6, a share of 0.5 is a distance of 3, which lies a quarter of the way
        // from the second point to the third.
        const auto next = static_cast<size_t>(std::ranges::upper_bound(_distances, distance) - _distances.begin());
        if (next == _points.size())
            return _points.back();
        const float before = _distances[next - 1];
        return Lerp(_points[next - 1], _points[next], (distance - before) / (_distances[next] - before));
    }

private:
    static constexpr int PIECES = 10; ///< Between two knots.

    // Runs from `b` at 0 to `c` at 1; `a` and `d` only shape the bend. The tangent at `b` is half
    // of `c - a`, which the neighbouring span shares, so the curve has no corner there.
    static Vec2 Between(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
        return b + (c - a + (a * 2 - b * 5 + c * 4 - d + (d - a + (b - c) * 3) * t) * t) * (t / 2);
    }

    // The two lists grow together: each distance is the length walked up to the point of the same
    // index.
    void Add(Vec2 point) {
        _distances.push_back(_distances.back() + (point - _points.back()).Length());
        _points.push_back(point);
    }

    std::vector<Vec2> _points;
    std::vector<float> _distances;
};

} // namespace

Tween AnchoredMove(TweenTarget target, Vec2 to, float seconds) {
    return Field(target.Node, target.Node.AnchoredPosition, to, seconds);
}

Tween AnchoredMoveX(TweenTarget target, float to, float seconds) {
    return Field(target.Node, target.Node.AnchoredPosition.X, to, seconds);
}

Tween AnchoredMoveY(TweenTarget target, float to, float seconds) {
    return Field(target.Node, target.Node.AnchoredPosition.Y, to, seconds);
}

Tween LocalMove(TweenTarget target, Vec2 to, float seconds) {
    return Move(target.Node, LOCAL, to, seconds);
}

Tween LocalMoveX(TweenTarget target, float to, float seconds) {
    return MoveAlong(&Vec2::X, target.Node, LOCAL, to, seconds);
}

Tween LocalMoveY(TweenTarget target, float to, float seconds) {
    return MoveAlong(&Vec2::Y, target.Node, LOCAL, to, seconds);
}

Tween WorldMove(TweenTarget target, Vec2 to, float seconds) {
    return Move(target.Node, WORLD, to, seconds);
}

Tween WorldMoveX(TweenTarget target, float to, float seconds) {
    return MoveAlong(&Vec2::X, target.Node, WORLD, to, seconds);
}

Tween WorldMoveY(TweenTarget target, float to, float seconds) {
    return MoveAlong(&Vec2::Y, target.Node, WORLD, to, seconds);
}

Tween WorldPath(TweenTarget target, std::vector<Vec2> waypoints, float seconds) {
    Node& node = target.Node;
    // The node's position is added when the tween begins, not when it is made, so the path starts
    // where the node is after the delay. It also means that empty waypoints still give one knot.
    const auto lay = [&node, knots = std::move(waypoints)]() mutable {
        knots.insert(knots.begin(), node.WorldPosition());
        return Path(knots);
    };
    return Start(node, seconds, lay, [&node](const Path& path, float t) { node.SetWorldPosition(path.At(t)); });
}

Tween Scale(TweenTarget target, Vec2 to, float seconds) {
    return Field(target.Node, target.Node.Scale, to, seconds);
}

Tween Scale(TweenTarget target, float to, float seconds) {
    return Scale(target, {to, to}, seconds);
}

Tween SizeDelta(TweenTarget target, Vec2 to, float seconds) {
    return Field(target.Node, target.Node.SizeDelta, to, seconds);
}

Tween Rotate(TweenTarget target, float degrees, float seconds) {
    float& rotation = target.Node.Rotation;
    // The start is moved by whole turns to within 180 degrees of the goal. From 350 to 10 the
    // remainder of 340 is -20, so the tween runs from -10 to 10.
    return Start(
        target.Node, seconds, [&rotation, degrees] { return degrees + std::remainder(rotation - degrees, 360.0f); },
        [&rotation, degrees](float from, float t) { rotation = Lerp(from, degrees, t); });
}

// The angle is not brought into one turn, so 720 spins the node round twice.
Tween RotateBy(TweenTarget target, float degrees, float seconds) {
    float& rotation = target.Node.Rotation;
    return Start(
        target.Node, seconds, [&rotation] { return rotation; },
        [&rotation, degrees](float from, float t) { rotation = from + degrees * t; });
}

Tween Tint(const Ref<Graphic>& graphic, Color to, float seconds) {
    // The whole Color is written, its A included, so this and a Fade on the same graphic both
    // write A.
    return Field(*graphic, graphic->Color, to, seconds);
}

Tween Fade(const Ref<Graphic>& graphic, float to, float seconds) {
    return Field(*graphic, graphic->Color.A, to, seconds);
}

Tween FadeGroup(TweenTarget target, float to, float seconds) {
    auto* group = target.Node.GetComponent<CanvasGroup>();
    // The group is found or added right away, even if a delay follows, because Field needs a
    // reference to its Alpha.
    return Field(target.Node, (group ? *group : target.Node.AddComponent<CanvasGroup>()).Alpha, to, seconds);
}

Tween Shake(TweenTarget target, float distance, float seconds) {
    Vec2& position = target.Node.AnchoredPosition;
    const auto jitter = [&position, distance, seconds](Vec2 rest, float t) {
        // Two rates that share no beat never trace the same figure twice.
        const float angle = t * seconds * TURN;
        // The angle makes one turn per second, so X swings 13 times and Y 17 times a second
        // however long the shake lasts. This relies on the linear ease below. Each axis strays by
        // at most `distance`, and the factor `1 - t` brings both back to rest at the end.
        position = rest + Vec2{std::sin(angle * 13), std::sin(angle * 17)} * (distance * (1 - t));
    };
    const auto take = [&position] { return position; };
    return Start(target.Node, seconds, take, jitter).Ease(Ease::Linear);
}

Tween Punch(TweenTarget target, float share, float seconds) {
    Vec2& scale = target.Node.Scale;
    const auto spring = [&scale, share](Vec2 rest, float t) {
        // One and a half swings: out, in and out again, crossing the rest scale at one and two
        // thirds. The squared factor damps them, and 1.4 makes up for the damping at the first
        // peak. A share of 0.2 reaches about 1.2 times the scale near `t` = 0.14.
        scale = rest * (1 + share * 1.4f * std::sin(t * 1.5f * TURN) * (1 - t) * (1 - t));
    };
    const auto take = [&scale] { return scale; };
    return Start(target.Node, seconds, take, spring).Ease(Ease::Linear);
}

Tween Value(const Object* owner, float from, float to, float seconds, std::function<void(float)> set) {
    return Start(
        *owner, seconds, [from] { return from; },
        [to, set = std::move(set)](float start, float t) { Guarded([&] { set(Lerp(start, to, t)); }); });
}

void KillAll(TweenTarget target) {
    MotionList::Instance().KillAll(target.Node);
}

} // namespace vantrel::Tweens
