/*
 * Adds animated snapping, drag routing and a limit on overscroll to a scroll view. The snap
 * methods tween the content's local position. For drags, OnBeginDrag decides whether the gesture
 * belongs to this view or to its ancestors, and OnDrag and OnEndDrag keep to that choice.
 * ApplyDragLimit may alter the pointer event before either side sees it.
 */
#include "framework/widgets/ZScrollRectExtension.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Binder.h"
#include "framework/log/ZEventExtension.h"

namespace vantrel {

REGISTER_COMPONENT(ZScrollRectExtension);

namespace {

/// Moves a node by half its length, forwards (1) or backwards (-1) along an axis.
Tween MoveByHalf(Node& content, float Vec2::*axis, float sign, float duration, bool ease) {
    // The target counts from where the content stands now: at 0 and 600 long, it goes to 300 or
    // -300.
    const float to = content.LocalPosition().*axis + sign * content.Size().*axis / 2;
    const Tween move = (axis == &Vec2::X ? Tweens::LocalMoveX : Tweens::LocalMoveY)(content, to, duration);
    return ease ? move.Ease(Ease::Flash) : move;
}

} // namespace

void ZScrollRectExtension::BindBase(Binder& scene) {
    // The attribute's presence is the switch, so a limit of 0 still counts as a limit.
    DragLimitOn = scene.Element().Has("drag-limit");
    scene.Value("drag-limit", DragLimit);
}

void ZScrollRectExtension::Snap(SnapAlignment alignment, SnapLocation snapLocation, float duration, bool ease) {
    const bool toEnd = snapLocation == SnapLocation::End;
    if (alignment == SnapAlignment::Horizontal)
        toEnd ? HorizontalSnapToEnd(duration, ease) : HorizontalSnapToBeginning(duration, ease);
    else
        toEnd ? VerticalSnapToEnd(duration, ease) : VerticalSnapToBeginning(duration, ease);
}

// The event is raised when the tween completes, not at the call. The vertical snaps raise none.
void ZScrollRectExtension::HorizontalSnapToBeginning(float duration, bool ease) {
    MoveByHalf(Content(), &Vec2::X, 1, duration, ease).OnComplete(this, [this] {
        ZEventExtension::Raise(OnHorizontalSnapToBeginningFinishedEvent, this);
    });
}

void ZScrollRectExtension::HorizontalSnapToEnd(float duration, bool ease) {
    MoveByHalf(Content(), &Vec2::X, -1, duration, ease).OnComplete(this, [this] {
        ZEventExtension::Raise(OnHorizontalSnapToEndFinishedEvent, this);
    });
}

void ZScrollRectExtension::VerticalSnapToBeginning(float duration, bool ease) {
    MoveByHalf(Content(), &Vec2::Y, 1, duration, ease);
}

void ZScrollRectExtension::VerticalSnapToEnd(float duration, bool ease) {
    MoveByHalf(Content(), &Vec2::Y, -1, duration, ease);
}

// Rows are taken to be equally high: index 3 at a height of 120 moves the content to 360, once the
// delay has passed.
void ZScrollRectExtension::SnapToVerticalPosition(int index, float duration, float height, float delay) {
    Tweens::LocalMoveY(Content(), static_cast<float>(index) * height, duration).Delay(delay);
}

// The height is the local position to reach, not a distance to travel.
void ZScrollRectExtension::SnapToGivenVerticalPosition(float duration, float height) {
    Tweens::LocalMoveY(Content(), height, duration);
}

// The sign is turned, so a width of 300 moves the content to -300.
void ZScrollRectExtension::SnapToGivenHorizontalPosition(float duration, float width) {
    Tweens::LocalMoveX(Content(), -width, duration);
}

void ZScrollRectExtension::SnapToHorizontalIndex(int index, float duration) {
    // Shares the width equally among the children; the lower bound of 1 avoids a division by zero
    // when there are none.
    const float itemWidth = Content().Size().X / static_cast<float>(std::max(Content().ChildCount(), 1));
    // With five children in 1000, each has 200, and index 2 moves the content to 200 * 1.5 = 300.
    Tweens::LocalMoveX(Content(), itemWidth * (static_cast<float>(index) - 0.5f), duration);
}

void ZScrollRectExtension::OnInitializePotentialDrag(PointerEvent& pointer) {
    // The direction is not known yet, so both the ancestors and this view prepare for a drag.
    TellAncestors(&DragHandler::OnInitializePotentialDrag, pointer);
    ScrollView::OnInitializePotentialDrag(pointer);
}

void ZScrollRectExtension::OnBeginDrag(PointerEvent& pointer) {
    _lastPointerPosition = pointer.Position;
    const float across = std::abs(pointer.Delta.X);
    const float down = std::abs(pointer.Delta.Y);
    // A drag goes up when it runs mainly along an axis that this view does not scroll: a movement
    // of 3 across and 10 down leaves a view that is only horizontal. An exact diagonal stays here.
    _routeToParent = (!Horizontal && across > down) || (!Vertical && across < down);
    if (_routeToParent)
        TellAncestors(&DragHandler::OnBeginDrag, pointer);
    else
        ScrollView::OnBeginDrag(pointer);
}

void ZScrollRectExtension::OnDrag(PointerEvent& pointer) {
    // Must come before the routing and before the position is stored, since it compares with the
    // previous position and may change the event.
    ApplyDragLimit(pointer);
    if (_routeToParent)
        TellAncestors(&DragHandler::OnDrag, pointer);
    else
        ScrollView::OnDrag(pointer);
    // Stores the position as limited, so a held axis stays where it was until the drag is let go
    // on.
    _lastPointerPosition = pointer.Position;
}

void ZScrollRectExtension::OnEndDrag(PointerEvent& pointer) {
    // Clears the route for the next drag, yet still sends this end to whoever got the beginning.
    if (std::exchange(_routeToParent, false))
        TellAncestors(&DragHandler::OnEndDrag, pointer);
    else
        ScrollView::OnEndDrag(pointer);
}

void ZScrollRectExtension::TellAncestors(void (DragHandler::*callback)(PointerEvent&), PointerEvent& pointer) const {
    // Starts at the parent, so that this view does not get its own event back.
    for (DragHandler* handler : HandlersFrom<DragHandler>(Node().Parent()))
        (handler->*callback)(pointer);
}

void ZScrollRectExtension::ApplyDragLimit(PointerEvent& pointer) const {
    if (!DragLimitOn || Movement != ScrollMovement::Elastic)
        return;
    const Rect view = Viewport().WorldBounds();
    const Rect content = Content().WorldBounds();
    for (const auto& [axis, scrolls] : {std::pair{&Vec2::X, Horizontal}, std::pair{&Vec2::Y, Vertical}}) {
        // An axis whose content fits inside the view is left unlimited.
        if (!scrolls || content.Size.*axis <= view.Size.*axis)
            continue;
        // The gap that this movement would widen.
        const float gap = (pointer.Delta.*axis > 0 ? content.Min - view.Min : view.Max() - content.Max()).*axis;
        // With a limit of 20 and the content's start 30 past the view's start, a further movement
        // of 5 is cancelled. A movement back measures the other end, so it stays free while that
        // gap is within the limit.
        if (gap > DragLimit) {
            // Position and delta are both held, so that a handler reading either sees no movement
            // on this axis.
            pointer.Position.*axis = _lastPointerPosition.*axis;
            pointer.Delta.*axis = 0;
        }
    }
}

} // namespace vantrel
