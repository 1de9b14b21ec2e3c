#pragma once

#include "engine/core/Math.h"
#include "framework/ui/ZComponent.h"

namespace vantrel {

class Image;

struct SectorPlanetIconComponentData {
    std::string PlanetId;
    float Alpha = 1;
    vantrel::Color Color{}; ///< Its alpha has the last word.
};

/// A planet in its atmosphere. Its template is "SectorPlanetIcon".
class SectorPlanetIconComponent final : public ZComponent<SectorPlanetIconComponentData> {
public:
    void Bind(Binder& scene) override;

private:
    void OnShow() override;
    void SetImage();

    Ref<Image> _imgPlanet;
    Ref<Image> _imgAtmosphere;
    std::string _atmosphereSuffix = "_Atmosphere"; ///< `atmosphere-suffix`
    bool _atmosphereVisible = true;                ///< `atmosphere`
};

} // namespace vantrel
