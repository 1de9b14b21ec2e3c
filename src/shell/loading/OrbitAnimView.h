#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace vantrel {

/// Left is anticlockwise.
NAMED_ENUM(RotationSide, Left, Right);

/// Moves its node around a sibling: `center="Planet" radius="300" degrees-per-second="20" side="right"`.
/// With `self-rotate` the node turns with its orbit; `dynamic-radius` takes the centre's shorter side over its longer.
class OrbitAnimView final : public Component {
public:
    void Bind(Binder& scene) override;

private:
    void Start() override;
    void Update() override;

    Ref<vantrel::Node> _center;
    float _radius = 0.1f;
    float _rotationSpeed = 20;
    RotationSide _rotationSide = RotationSide::Left;
    bool _selfRotate = false;
    bool _dynamicRadius = false;
};

} // namespace vantrel
