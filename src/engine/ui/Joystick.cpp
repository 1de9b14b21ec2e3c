/*
 * Turns the pointer's offset from the node's centre into a tilt of length 0 to 1, which both moves
 * the handle and is what the stick reports.
 */
#include "engine/ui/Joystick.h"

#include "engine/scene/Binder.h"

namespace vantrel {

REGISTER_WIDGET(Joystick, "joystick");

void Joystick::Bind(Binder& scene) {
    Control::Bind(scene);
    // Half the width is the default, so the check waits until the scene's own range is read.
    _range = Node().Size().X / 2;
    scene("Handle", _handle).Value("axes", _axes).Value("range", _range).Value("dead-zone", _deadZone);
    if (_range <= 0)
        scene.Element().Fail("Joystick needs a size or a range");
    _handleAtRest = _handle->AnchoredPosition;
}

void Joystick::OnDrag(PointerEvent& pointer) {
    Vec2 tilt = (pointer.PositionIn(Node()) - Node().LocalRect().Center()) / _range;
    if (_axes == JoystickAxes::Horizontal)
        tilt.Y = 0;
    if (_axes == JoystickAxes::Vertical)
        tilt.X = 0;
    const float length = tilt.Length();
    // An offset of 150 at a range of 100 is cut to length 1; one of 50 stays 0.5.
    SetTilt(IsInteractable() && length > _deadZone ? tilt / std::max(length, 1.0f) : Vec2{});
}

void Joystick::SetTilt(Vec2 tilt) {
    _tilt = tilt;
    _handle->AnchoredPosition = _handleAtRest + tilt * _range;
}

} // namespace vantrel
