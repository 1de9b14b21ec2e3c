/*
 * Refreshes saved planets from the built-in data and links each to its base station and factories.
 * Those two repositories must be filled first; SectorRepository in turn reaches the factories
 * through these planets.
 */
#include "data/line/PlanetRepository.h"

#include "data/RepositoryManager.h"
#include "data/line/BaseStationRepository.h"
#include "data/line/FactoryRepository.h"

namespace vantrel {

template class ZRepository<PlanetCollection>;

void PlanetRepository::OnMergeData(const Collection& local, const Collection& user) {
    for (const auto& [builtIn, saved] : PairEntries(local->PlanetDboList, user->PlanetDboList)) {
        saved.Name = builtIn.Name;
        saved.BaseStationBuildingId = builtIn.BaseStationBuildingId;
        saved.FactoryDboIdList = builtIn.FactoryDboIdList;
    }
}

void PlanetRepository::OnInjectData(const Collection& collection) {
    for (const auto& planet : collection->PlanetDboList) {
        planet->BaseStationDbo = Repositories().BaseStation->GetBaseStationDbo(planet->BaseStationBuildingId);
        // A planet may lack a base station; one that exists gets the way back to its planet.
        if (planet->BaseStationDbo)
            planet->BaseStationDbo->PlanetDbo = planet;
        // Emptied first so that a second injection does not repeat factories; the id list gives
        // the order.
        planet->FactoryDboList.clear();
        for (const std::string& id : planet->FactoryDboIdList)
            planet->FactoryDboList.push_back(Repositories().Factory->GetFactoryDbo(id));
    }
}

} // namespace vantrel
