#pragma once

#include "data/line/SectorDbo.h"

/// How many level rewards a sector's departments of one kind have passed between them.
namespace vantrel::PlanetDataHelper {

int GetTotalLevelFraction_Factory(const SectorDbo& sectorDbo);
int GetTotalLevelFraction_Transporter(const SectorDbo& sectorDbo);
int GetTotalLevelFraction_Worker(const SectorDbo& sectorDbo);

} // namespace vantrel::PlanetDataHelper
