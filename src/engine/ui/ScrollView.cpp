/*
 * Scrolls by writing the content's anchored position, within the bounds that Travel works out
 * afresh from the current sizes. A drag places the content directly, while the wheel only adds to
 * a distance that LateUpdate spends bit by bit through Coast. Velocity links the two phases of a
 * fling: it is gathered during the drag and used up after the release. The event comes from
 * comparing positions late in the frame, so moves made from outside are reported too.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Application.h"
#include "engine/input/HitTest.h"
#include "engine/render/Mask.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Layout.h"

namespace vantrel {

REGISTER_WIDGET(ScrollView, "scroll");

namespace {

NAMED_ENUM(ScrollDirection, Vertical, Horizontal, Both);

constexpr float SPEED_LEFT_AFTER_A_SECOND = 0.135f;
constexpr float RESTING_SPEED = 5;
constexpr float RESTING_DISTANCE = 0.1f;
constexpr float WHEEL_NOTCH = 160;
constexpr float RUBBER_GIVE = 0.55f;
// Rates, per second: at which the spring pulls, the wheel's turns are travelled, and a drag's speed is taken over.
constexpr float SPRING_RATE = 20;
constexpr float WHEEL_RATE = 18;
constexpr float FLING_RATE = 25;

float Within(const Rect& travel, float Vec2::*axis, float position) {
    return std::clamp(position, travel.Min.*axis, travel.Max().*axis);
}

/// How far the content follows a pull past its end: ever less, and never a whole view.
float Rubber(float pull, float viewLength) {
    const float give = std::abs(pull) * RUBBER_GIVE;
    return give == 0 ? 0 : std::copysign(give * viewLength / (give + viewLength), pull);
}

/// The pull that stretches that far.
float PullOf(float stretch, float viewLength) {
    // Undoes Rubber: a pull of 100 in a view of 400 stretches by 55 * 400 / 455, about 48.35, and
    // that comes back as 100. The lower bound of 1 keeps the divisor positive when the content
    // lies a whole view or more past its end.
    return stretch * viewLength / std::max(viewLength - std::abs(stretch), 1.0f) / RUBBER_GIVE;
}

} // namespace

void ScrollView::Bind(Binder& scene) {
    ScrollDirection direction = ScrollDirection::Vertical;
    scene("Content", _content).Value("direction", direction).Value("movement", Movement).Value("inertia", Inertia);
    Horizontal = direction != ScrollDirection::Vertical;
    Vertical = direction != ScrollDirection::Horizontal;
    if (!Viewport().GetComponent<Mask>())
        Viewport().AddComponent<Mask>();
    CatchPointers(Node());
}

void ScrollView::StopMovement() {
    Velocity = _wheelDistance = {};
}

Rect ScrollView::Travel() const {
    const Rect view = Viewport().LocalRect();
    const Rect content = _content->TransformIn(view).Bounds(_content->RectIn(view));
    const Vec2 spare = view.Size - content.Size;
    // Content that is smaller than the view rests where its pivot puts it.
    const Vec2 slack = Vec2{std::max(spare.X, 0.0f), std::max(spare.Y, 0.0f)} * _content->Pivot;
    const Vec2 length{std::max(-spare.X, 0.0f), std::max(-spare.Y, 0.0f)};
    // At the highest position the content's lower left corner meets the view's, at the lowest its
    // upper right: 1000 of content in a view of 400 leaves 600 to travel. The present position
    // cancels out, so apart from rounding the result stays the same while the content moves.
    return {_content->AnchoredPosition - content.Min + view.Min + slack - length, length};
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect travel = Travel();
    const Vec2 passed = travel.Max() - _content->AnchoredPosition;
    return {travel.Size.X > 0 ? passed.X / travel.Size.X : 0, travel.Size.Y > 0 ? passed.Y / travel.Size.Y : 0};
}

void ScrollView::SetNormalizedPosition(Axis axis, float share) {
    Layout::Rebuild(Node());
    const Rect travel = Travel();
    // Shares run against the content's movement: 0 is the highest position, 1 the lowest.
    _content->AnchoredPosition.*axis = Lerp(travel.Max().*axis, travel.Min.*axis, share);
    Velocity.*axis = _wheelDistance.*axis = 0;
}

bool ScrollView::RunsAlong(Vec2 movement) const {
    return std::abs(movement.X) > std::abs(movement.Y) ? Horizontal : Vertical;
}

void ScrollView::OnInitializePotentialDrag(PointerEvent&) {
    // The drag may go to a view further up, so stopping this one alone would not do.
    for (ScrollView* view : HandlersFrom<ScrollView>(&Node()))
        view->StopMovement();
}

void ScrollView::OnBeginDrag(PointerEvent& pointer) {
    _isDragging = true;
    _pointerAtBegin = pointer.PositionIn(Viewport());
    _contentAtBegin = _content->AnchoredPosition;
    if (Movement != ScrollMovement::Elastic)
        return;
    // Content that is caught while it springs back stays under the pointer.
    for (const Axis axis : {&Vec2::X, &Vec2::Y}) {
        const float end = Within(Travel(), axis, _contentAtBegin.*axis);
        _contentAtBegin.*axis = end + PullOf(_contentAtBegin.*axis - end, Viewport().Size().*axis);
    }
}

void ScrollView::OnDrag(PointerEvent& pointer) {
    // OnDisable ends a drag early, and events left over from it must not move the content.
    if (!_isDragging)
        return;
    const Rect travel = Travel();
    // Counted from the start of the drag, so that errors do not add up and the rubber's give is
    // not applied to content that is already stretched by it.
    const Vec2 wanted = _contentAtBegin + pointer.PositionIn(Viewport()) - _pointerAtBegin;
    for (const Axis axis : {&Vec2::X, &Vec2::Y}) {
        if (!Scrolls(axis))
            continue;
        float position = Movement == ScrollMovement::Unrestricted ? wanted.*axis : Within(travel, axis, wanted.*axis);
        if (Movement == ScrollMovement::Elastic)
            position += Rubber(wanted.*axis - position, Viewport().Size().*axis);
        _content->AnchoredPosition.*axis = position;
    }
}

void ScrollView::OnEndDrag(PointerEvent&) {
    _isDragging = false;
}

void ScrollView::OnScroll(Vec2 notches) {
    // Most mice have one wheel, which must move a sideways list too.
    if (!Vertical)
        notches.X -= notches.Y;
    Velocity = {};
    _wheelDistance -= notches * WHEEL_NOTCH;
}

void ScrollView::LateUpdate() {
    const float deltaTime = App().DeltaTime();
    const Rect travel = Travel();
    const Vec2& position = _content->AnchoredPosition;
    if (!_isDragging) {
        for (const Axis axis : {&Vec2::X, &Vec2::Y})
            if (Scrolls(axis))
                Coast(axis, travel, deltaTime);
    } else if (Inertia && deltaTime > 0) {
        // Takes over a part of this frame's speed, half of it in a frame of 0.02 seconds, so that
        // one odd frame before the release does not decide the fling.
        Velocity = Lerp(Velocity, (position - _lastPosition) / deltaTime, Clamp01(FLING_RATE * deltaTime));
    }

    if (position == _lastPosition && travel.Size == _lastTravel.Size)
        return;
    // Stored before the call, so that a handler which moves the content is noticed in the next
    // frame.
    _lastPosition = position;
    _lastTravel = travel;
    OnValueChanged(NormalizedPosition());
}

void ScrollView::Coast(Axis axis, const Rect& travel, float deltaTime) {
    float& position = _content->AnchoredPosition.*axis;
    float& speed = Velocity.*axis;
    const auto allowed = [&](float wanted) {
        return Movement == ScrollMovement::Unrestricted ? wanted : Within(travel, axis, wanted);
    };

    if (float& wheel = _wheelDistance.*axis; wheel != 0) {
        // In a frame of 0.02 seconds, 160 left to travel gives a step of 57.6. Less than one unit
        // is taken whole, as shares of it would only creep towards zero.
        const float step = std::abs(wheel) < 1 ? wheel : wheel * Clamp01(WHEEL_RATE * deltaTime);
        const float wanted = position + step;
        position = allowed(wanted);
        // An end that stops the content also discards the rest of the turn.
        wheel = position == wanted ? wheel - step : 0;
    }

    const float end = allowed(position);
    const float stretch = position - end;
    if (std::abs(stretch) > RESTING_DISTANCE && Movement == ScrollMovement::Elastic) {
        // A critically damped spring, solved exactly so that a long frame cannot throw it off.
        const float decay = std::exp(-SPRING_RATE * deltaTime);
        // From rest, 10 past the end, a frame of 0.05 seconds gives a push of 10 and leaves 20 *
        // 0.368, about 7.4.
        const float push = (speed + SPRING_RATE * stretch) * deltaTime;
        position = end + (stretch + push) * decay;
        speed = (speed - SPRING_RATE * push) * decay;
    } else if (stretch != 0) {
        // Rounding moves the ends a little with the content; following that would never come to rest.
        if (std::abs(stretch) > RESTING_DISTANCE / 10)
            position = end;
        speed = 0;
    } else if (speed != 0) {
        // A speed of 1000 is down to 135 after a second, whatever the frame rate.
        speed = Inertia && std::abs(speed) > RESTING_SPEED ? speed * std::pow(SPEED_LEFT_AFTER_A_SECOND, deltaTime) : 0;
        position += speed * deltaTime;
        // Elastic content may pass the end here, and the spring then works with the speed it still
        // has.
        if (Movement == ScrollMovement::Clamped)
            position = allowed(position);
    }
}

void ScrollView::OnDisable() {
    _isDragging = false;
    StopMovement();
}

} // namespace vantrel
