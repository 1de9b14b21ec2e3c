#pragma once

#include "data/line/PlanetDbo.h"
#include "framework/mvc/ZModel.h"

namespace vantrel {

struct SectorDbo;

struct PlanetModel : ZModel<PlanetDbo> {
    Shared<SectorDbo> CurrentSectorDbo;
    double CoinRequireRatio = 0; ///< Of the latest spaceship, for analytics.
};

} // namespace vantrel
