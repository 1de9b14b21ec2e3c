#pragma once

#include "engine/core/Shared.h"

#include <string>

namespace vantrel {

/// The names of some pictures in one sector's asset group.
struct SectorData {
    struct FactoryData {
        std::string Name;
        std::vector<std::string> WorkerNames;
    };

    std::string Id;
    std::vector<FactoryData> Factories;
};

/// The pictures that the asset-download test scene shows.
class SectorDataContainer {
public:
    void Init();
    void SetCurrentSector(std::string id) { _currentSectorId = std::move(id); }
    /// By asset group, such as "Sector_1"; empty when it has no pictures here.
    Shared<SectorData> GetSectorData(std::string_view id) const;

private:
    SharedList<SectorData> _sectorDataList;
    std::string _currentSectorId = "Sector_1";
};

} // namespace vantrel
