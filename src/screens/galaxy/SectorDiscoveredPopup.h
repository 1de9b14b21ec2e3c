#pragma once

#include "engine/core/Shared.h"

namespace vantrel {

struct SectorDbo;

struct SectorDiscoveredPopupData {
    Shared<vantrel::SectorDbo> SectorDbo;
};

// TODO(#10): SectorDiscoveredPopup.

} // namespace vantrel
