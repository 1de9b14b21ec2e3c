#pragma once

#include "engine/scene/Node.h"

namespace vantrel {

/// The mouse or one finger. Places are on the screen, in design units.
struct PointerEvent {
    int Id = 0;
    Vec2 Position;
    Vec2 Delta; ///< Since the last callback; when a drag begins, since the press.
    Vec2 PressPosition;

    /// The position in a node's own space.
    Vec2 PositionIn(const Node& node) const { return node.WorldTransform().Inverse().Point(Position); }
};

// A component derives from the handlers below. What hits a picture or an <area> bubbles up from its node to the nearest
// enabled handler of its kind.

class PressHandler {
public:
    virtual ~PressHandler() = default;

    virtual void OnPointerDown(PointerEvent& /*pointer*/) {}
    /// Ends every press: on release, when a drag elsewhere takes over, or when input is switched off.
    virtual void OnPointerUp(PointerEvent& /*pointer*/) {}
    /// Follows a release over the node that was pressed.
    virtual void OnPointerClick(PointerEvent& /*pointer*/) {}
};

class DragHandler {
public:
    virtual ~DragHandler() = default;

    /// Declining passes the gesture to a handler further up, if one of them wants it.
    virtual bool WantsDrag(const PointerEvent& /*pointer*/) const { return true; }

    /// On the press, before it is known whether a drag follows.
    virtual void OnInitializePotentialDrag(PointerEvent& /*pointer*/) {}
    /// Once the pointer has passed the drag threshold.
    virtual void OnBeginDrag(PointerEvent& /*pointer*/) {}
    virtual void OnDrag(PointerEvent& /*pointer*/) {}
    virtual void OnEndDrag(PointerEvent& /*pointer*/) {}
};

class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;

    /// Declining passes the turn to a handler further up, if one of them wants it.
    virtual bool WantsScroll(Vec2 /*notches*/) const { return true; }
    /// Positive notches look further up and further right.
    virtual void OnScroll(Vec2 notches) = 0;
};

/// The enabled handlers of one kind on a node and above it, nearest first. They last to the frame's end.
template <class Handler>
std::vector<Handler*> HandlersFrom(const Node* node) {
    std::vector<Handler*> handlers;
    for (; node; node = node->Parent())
        for (const auto& component : node->Components())
            if (auto* handler = dynamic_cast<Handler*>(component.get()); handler && component->IsActiveAndEnabled())
                handlers.push_back(handler);
    return handlers;
}

} // namespace vantrel
