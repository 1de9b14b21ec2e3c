#include "engine/ui/Control.h"

#include "engine/input/HitTest.h"
#include "engine/scene/Binder.h"

namespace vantrel {

void Control::Bind(Binder& scene) {
    scene.Value("interactable", Interactable);
}

bool Control::IsInteractable() const {
    return Interactable && IsActiveAndEnabled() && GroupsAllowInteraction(Node());
}

} // namespace vantrel
