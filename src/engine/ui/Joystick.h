#pragma once

#include "engine/core/Enum.h"
#include "engine/ui/Control.h"

namespace vantrel {

NAMED_ENUM(JoystickAxes, Both, Horizontal, Vertical);

/// A stick whose node "Handle" follows the pointer and springs back when it is let go.
class Joystick final : public Control, public DragHandler {
public:
    /// An axis that snaps reports only -1, 0 or 1.
    bool SnapX = false;
    bool SnapY = false;

    void Bind(Binder& scene) override;

    /// From -1 to 1; exactly 0 at rest.
    float Horizontal() const { return SnapX ? std::round(_tilt.X) : _tilt.X; }
    float Vertical() const { return SnapY ? std::round(_tilt.Y) : _tilt.Y; }

    void OnPointerDown(PointerEvent& pointer) override { OnDrag(pointer); }
    void OnDrag(PointerEvent& pointer) override;
    void OnPointerUp(PointerEvent&) override { SetTilt({}); }

private:
    void OnDisable() override { SetTilt({}); }
    void SetTilt(Vec2 tilt);

    Ref<vantrel::Node> _handle;
    Vec2 _handleAtRest;
    JoystickAxes _axes = JoystickAxes::Both;
    float _range = 0;    ///< How far the handle travels.
    float _deadZone = 0; ///< The share of the range that counts as rest.
    Vec2 _tilt;
};

} // namespace vantrel
