/*
 * Adds speed times frame time to its node's rotation each frame, and wraps it so that it stays
 * below a full turn.
 */
#include "ui/effects/PlanetAnimView.h"

#include "engine/core/Application.h"
#include "engine/scene/Binder.h"

namespace vantrel {

REGISTER_COMPONENT(PlanetAnimView);

void PlanetAnimView::Bind(Binder& scene) {
    scene.Value("spin-speed", _spinSpeed);
}

void PlanetAnimView::Update() {
    Node().Rotation = std::fmod(Node().Rotation + static_cast<float>(_spinSpeed) * App().DeltaTime(), 360.0f);
}

} // namespace vantrel
