#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// Spins its node.
class PlanetAnimView final : public Component {
public:
    void Bind(Binder& scene) override;

private:
    void Update() override;

    int _spinSpeed = 10; ///< `spin-speed`, in degrees a second.
};

} // namespace vantrel
