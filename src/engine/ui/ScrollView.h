#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/input/Pointer.h"

namespace vantrel {

/// What happens at the content's ends.
NAMED_ENUM(ScrollMovement, Unrestricted, Elastic, Clamped);

/// Moves the node "Content" within its parent, the viewport, which clips it. A drag or a turn of the wheel across its
/// direction goes to a scroll view further up. The content may also be moved directly, or by a tween.
class ScrollView : public Component, public DragHandler, public ScrollHandler {
public:
    /// Carries the normalised position, late in each frame in which the content has moved or changed its size.
    Event<Vec2> OnValueChanged;

    bool Horizontal = false;
    bool Vertical = true;
    ScrollMovement Movement = ScrollMovement::Elastic;
    bool Inertia = true;
    Vec2 Velocity; ///< Of the content, in units a second.

    void Bind(Binder& scene) override;

    vantrel::Node& Content() const { return *_content; }
    vantrel::Node& Viewport() const { return *_content->Parent(); }
    bool IsDragging() const { return _isDragging; }
    void StopMovement();

    /// (0, 0) shows the content's bottom left corner, (1, 1) its top right.
    Vec2 NormalizedPosition() const;
    /// These lay the content out first, so that they can follow a change to it at once.
    void SetHorizontalNormalizedPosition(float share) { SetNormalizedPosition(&Vec2::X, share); }
    void SetVerticalNormalizedPosition(float share) { SetNormalizedPosition(&Vec2::Y, share); }

    bool WantsDrag(const PointerEvent& pointer) const override { return RunsAlong(pointer.Delta); }
    void OnInitializePotentialDrag(PointerEvent& pointer) override;
    void OnBeginDrag(PointerEvent& pointer) override;
    void OnDrag(PointerEvent& pointer) override;
    void OnEndDrag(PointerEvent& pointer) override;
    bool WantsScroll(Vec2 notches) const override { return RunsAlong(notches); }
    void OnScroll(Vec2 notches) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    using Axis = float Vec2::*;

    /// The lowest and highest anchored position at which the content still fills the viewport.
    Rect Travel() const;
    bool Scrolls(Axis axis) const { return axis == &Vec2::X ? Horizontal : Vertical; }
    bool RunsAlong(Vec2 movement) const;
    void SetNormalizedPosition(Axis axis, float share);
    void Coast(Axis axis, const Rect& travel, float deltaTime);

    Ref<vantrel::Node> _content;
    Vec2 _pointerAtBegin;
    Vec2 _contentAtBegin;
    Vec2 _wheelDistance; ///< What is left to travel of the wheel's turns.
    Vec2 _lastPosition;
    Rect _lastTravel;
    bool _isDragging = false;
};

} // namespace vantrel
