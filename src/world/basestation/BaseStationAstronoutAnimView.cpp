/*
 * Plays the figure's animations and turns the clip event that ends the disappearance into an event
 * for listeners, ignoring other names.
 */
#include "world/basestation/BaseStationAstronoutAnimView.h"

#include "engine/scene/Binder.h"

namespace vantrel {

REGISTER_COMPONENT(BaseStationAstronoutAnimView);

void BaseStationAstronoutAnimView::Bind(Binder& scene) {
    scene(".", _animator);
}

void BaseStationAstronoutAnimView::OnClipEvent(std::string_view name) {
    if (name == "OnAstronoutDisappearAnimComplete")
        OnAstronoutDisappearAnimCompleteEvent();
}

} // namespace vantrel
