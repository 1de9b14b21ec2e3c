/*
 * Holds an on-off state, shows it through two optional nodes, and raises an event when SetOn or a
 * click changes it.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Binder.h"

namespace vantrel {

REGISTER_WIDGET(Toggle, "toggle");

void Toggle::Bind(Binder& scene) {
    Button::Bind(scene);
    scene.Optional("On", _onLook).Optional("Off", _offLook).Value("on", _isOn);
    SetOnWithoutNotify(_isOn);
}

void Toggle::SetOn(bool on) {
    if (on == _isOn)
        return;
    SetOnWithoutNotify(on);
    OnValueChanged(on);
}

void Toggle::SetOnWithoutNotify(bool on) {
    _isOn = on;
    if (_onLook)
        _onLook->SetActive(on);
    if (_offLook)
        _offLook->SetActive(!on);
}

void Toggle::OnPointerClick(PointerEvent& pointer) {
    // Flips first, so that the button's own click handling already finds the new state.
    if (IsInteractable())
        SetOn(!_isOn);
    Button::OnPointerClick(pointer);
}

} // namespace vantrel
