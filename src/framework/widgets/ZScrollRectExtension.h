#pragma once

#include "engine/ui/ScrollView.h"

namespace vantrel {

enum class SnapAlignment { Horizontal, Vertical };
enum class SnapLocation { Beginning, End };

/// A scroll view that hands drags across its direction to all above it, limits how far it is pulled past its ends, and
/// snaps by tween. A new snap does not stop a running one. Durations are seconds.
class ZScrollRectExtension : public ScrollView {
public:
    Event<> OnHorizontalSnapToBeginningFinishedEvent;
    Event<> OnHorizontalSnapToEndFinishedEvent;

    bool DragLimitOn = false;
    float DragLimit = 80;

    void BindBase(Binder& scene) final;

    Vec2 GetViewSizeByPercentage(float percentage) const { return Viewport().Size() * percentage / 100; }

    /// These move the content by half its length.
    void Snap(SnapAlignment alignment, SnapLocation snapLocation, float duration, bool ease);
    void HorizontalSnapToBeginning(float duration, bool ease);
    void HorizontalSnapToEnd(float duration, bool ease);
    void VerticalSnapToBeginning(float duration, bool ease);
    void VerticalSnapToEnd(float duration, bool ease);

    /// These move the content to a local position.
    void SnapToVerticalPosition(int index, float duration, float height, float delay = 0);
    void SnapToGivenVerticalPosition(float duration, float height);
    void SnapToGivenHorizontalPosition(float duration, float width);
    void SnapToHorizontalIndex(int index, float duration);

    bool WantsDrag(const PointerEvent&) const override { return true; }
    void OnInitializePotentialDrag(PointerEvent& pointer) override;
    void OnBeginDrag(PointerEvent& pointer) override;
    void OnDrag(PointerEvent& pointer) override;
    void OnEndDrag(PointerEvent& pointer) override;

private:
    void TellAncestors(void (DragHandler::*callback)(PointerEvent&), PointerEvent& pointer) const;
    void ApplyDragLimit(PointerEvent& pointer) const;

    bool _routeToParent = false;
    Vec2 _lastPointerPosition;
};

} // namespace vantrel
