/*
 * Shrinks a button's node while it is held and raises OnClick for a tap. OnPointerDown remembers
 * the resting scale, and Relax restores it on release or when the button is disabled.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Binder.h"

namespace vantrel {

REGISTER_WIDGET(Button, "button");

constexpr float HELD_SCALE = 0.94f;

void Button::Bind(Binder& scene) {
    Control::Bind(scene);
    scene.Value("transition", Transition);
}

void Button::OnPointerDown(PointerEvent&) {
    // While a resting scale is remembered, another press must not replace it with the shrunk one.
    if (Transition == ButtonTransition::Shrink && IsInteractable() && !_restingScale)
        _restingScale = std::exchange(Node().Scale, Node().Scale * HELD_SCALE);
}

void Button::OnPointerUp(PointerEvent&) {
    Relax();
}

void Button::OnPointerClick(PointerEvent&) {
    if (IsInteractable())
        OnClick();
}

void Button::Relax() {
    // Whoever has scaled the node since the press keeps the last word.
    if (_restingScale && Node().Scale == *_restingScale * HELD_SCALE)
        Node().Scale = *_restingScale;
    _restingScale.reset();
}

} // namespace vantrel
