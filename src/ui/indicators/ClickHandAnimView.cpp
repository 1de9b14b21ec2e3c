/*
 * Switches the hand's node on and off, rewinds its animator at each Show, and keeps the flag by
 * which owners can tell whether the hand is up.
 */
#include "ui/indicators/ClickHandAnimView.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"

namespace vantrel {

REGISTER_COMPONENT(ClickHandAnimView);

void ClickHandAnimView::Bind(Binder& scene) {
    scene("HandContainer", _container)("HandContainer", _animator);
}

void ClickHandAnimView::Show() {
    _container->SetActive(true);
    _animator->Rebind();
    _visible = true;
}

void ClickHandAnimView::Hide() {
    _container->SetActive(false);
    _visible = false;
}

} // namespace vantrel
