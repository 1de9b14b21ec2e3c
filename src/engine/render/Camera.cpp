/*
 * Scales world units to design units, then applies the node's own transform.
 */
#include "engine/render/Camera.h"

#include "engine/scene/Binder.h"

namespace vantrel {

REGISTER_COMPONENT(Camera);

void Camera::Bind(Binder& scene) {
    scene.Value("unit", UnitSize);
    // A unit of 0 would leave ScreenToWorld nothing to invert.
    if (UnitSize <= 0)
        scene.Element().Find("unit")->Fail("expected a length above 0");
}

Transform Camera::ToScreen() const {
    return Node().WorldTransform() * Transform::From({}, 0, {UnitSize, UnitSize});
}

} // namespace vantrel
