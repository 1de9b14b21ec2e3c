/*
 * Reads whether a control is interactable, makes its node catch pointers on waking, and works out
 * afresh at each call whether it can be used.
 */
#include "engine/ui/Control.h"

#include "engine/input/HitTest.h"
#include "engine/render/CanvasGroup.h"
#include "engine/scene/Binder.h"

namespace vantrel {

void Control::Bind(Binder& scene) {
    scene.Value("interactable", Interactable);
}

bool Control::IsInteractable() const {
    return Interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(Node());
}

void Control::Awake() {
    CatchPointers(Node());
}

} // namespace vantrel
