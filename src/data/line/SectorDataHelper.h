/*
 * Declares shortcuts for questions about the current sector.
 */
#pragma once

#include "data/line/SectorDbo.h"

namespace vantrel::SectorDataHelper {

Shared<SectorDbo> GetCurrentSector();
bool IsFirstSector();
bool IsAnyWorkerUnlockedOnCurrentSector();

} // namespace vantrel::SectorDataHelper
