#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <vector>

namespace vantrel {

/// Slowly turns the children of "Meteors1", each together with its twin among those of "Meteors2".
class GalaxyMeteorsAnimView final : public Component {
public:
    void Bind(Binder& scene) override;
    /// Draws new speeds.
    void Init();

private:
    void Start() override { Init(); }
    void Update() override;

    std::vector<Ref<vantrel::Node>> _meteorTransformList1;
    std::vector<Ref<vantrel::Node>> _meteorTransformList2;
    std::vector<float> _speeds; ///< Degrees a second.
};

} // namespace vantrel
