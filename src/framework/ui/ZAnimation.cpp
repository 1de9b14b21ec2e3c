/*
 * Links an optional animator, and activates the node before Show marks it visible.
 */
#include "framework/ui/ZAnimation.h"

namespace vantrel {

void IZAnimation::BindBase(Binder& scene) {
    scene.Optional(".", _animator);
}

void IZAnimation::Show() {
    Node().SetActive(true);
    IZComponent::Show();
}

} // namespace vantrel
