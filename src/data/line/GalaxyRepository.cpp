/*
 * Refreshes the galaxies' names and sector lists from the built-in data and turns stored ids into
 * links. The saved lock state and the current galaxy's id are left as the player had them. Sectors
 * must be available before injection.
 */
#include "data/line/GalaxyRepository.h"

#include "data/EntryPairs.h"
#include "data/Lookup.h"
#include "data/RepositoryManager.h"
#include "data/line/SectorRepository.h"

namespace vantrel {

template class ZRepository<GalaxyCollection>;

Shared<GalaxyDbo> GalaxyRepository::GetGalaxyDbo(std::string_view id) const {
    return FindById(DboCollection().GalaxyDboList, id);
}

void GalaxyRepository::SetCurrentGalaxy(const std::string& id) {
    // Id and link change together, since only the id is written to JSON.
    DboCollection().CurrentGalaxyId = id;
    DboCollection().CurrentGalaxyDbo = GetGalaxyDbo(id);
}

void GalaxyRepository::OnMergeData(const Collection& local, const Collection& user) {
    for (const auto& [builtIn, saved] : PairEntries(local->GalaxyDboList, user->GalaxyDboList)) {
        saved.Name = builtIn.Name;
        saved.SectorIdList = builtIn.SectorIdList;
    }
}

void GalaxyRepository::OnInjectData(const Collection& collection) {
    SetCurrentGalaxy(collection->CurrentGalaxyId);
    for (const auto& galaxy : collection->GalaxyDboList) {
        // Keeps a repeated injection from doubling the list.
        galaxy->SectorDboList.clear();
        for (const std::string& id : galaxy->SectorIdList)
            galaxy->SectorDboList.push_back(Repositories().Sector->GetSectorDbo(id));
    }
}

} // namespace vantrel
