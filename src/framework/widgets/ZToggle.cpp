/*
 * Takes a selection from request to acceptance: it is announced if events are wanted, waits out
 * any delay, and then reaches the stored state, the subclass and the listeners in that order.
 */
#include "framework/widgets/ZToggle.h"

namespace vantrel {

void ZToggle::BindBase(Binder& scene) {
    scene.Value("selected", _selected);
}

void ZToggle::SetSelected(bool value, bool dispatchEvent) {
    if (dispatchEvent)
        ZTogglePreSelect({.Toggle = this, .Value = value});
    if (_delayTime > 0)
        StartRoutine(AcceptLater(value, dispatchEvent));
    else
        Accept(value, dispatchEvent);
}

void ZToggle::SetInteractible(bool value) {
    _interactible = value;
    OnSetInteractible(value);
}

Routine ZToggle::AcceptLater(bool value, bool dispatchEvent) {
    co_await Seconds(_delayTime);
    _delayTime = 0;
    Accept(value, dispatchEvent);
}

void ZToggle::Accept(bool value, bool dispatchEvent) {
    // Stored first, so that listeners calling Selected() read the new value.
    _selected = value;
    OnSetSelected(value, dispatchEvent);
    if (dispatchEvent)
        ZToggleEvent(this);
}

} // namespace vantrel
