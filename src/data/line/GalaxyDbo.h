#pragma once

#include "engine/core/JsonFields.h"

namespace vantrel {

struct SectorDbo;

/// The sectors of one map, in order.
struct GalaxyDbo {
    std::string Id;
    bool Locked = false;
    std::string Name;
    std::vector<std::string> SectorIdList;

    SharedList<SectorDbo> SectorDboList;

    void Fields(auto& json) { json(FIELDS(Id, Locked, Name, SectorIdList)); }
};

} // namespace vantrel
