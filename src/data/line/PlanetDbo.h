#pragma once

#include "data/line/FactoryDbo.h"

namespace vantrel {

struct BaseStationDbo;

/// The factories and the base station of one sector.
struct PlanetDbo {
    std::string Id;
    std::string Name;
    std::string BaseStationBuildingId;
    std::vector<std::string> FactoryDboIdList;

    SharedList<FactoryDbo> FactoryDboList; ///< In slot order.
    Shared<vantrel::BaseStationDbo> BaseStationDbo;

    /// Both are list positions. Throws when there is no such worker.
    const Shared<WorkerDbo>& GetWorkerDbo(int factoryIndex, int workerIndex) const {
        return FactoryDboList.at(factoryIndex)->WorkerDboList.at(workerIndex);
    }

    void Fields(auto& json) { json(FIELDS(Id, Name, BaseStationBuildingId, FactoryDboIdList)); }
};

} // namespace vantrel
