/*
 * Switches the sector and then runs a short chain of three steps, which Awake appends once for all
 * later changes.
 */
#include "shell/startup/SectorInitializerManager.h"

#include "data/RepositoryManager.h"
#include "data/line/SectorRepository.h"
#include "engine/scene/Binder.h"
#include "framework/log/ZLog.h"
#include "shell/startup/Steps.h"

namespace vantrel {

REGISTER_COMPONENT(SectorInitializerManager);

void SectorInitializerManager::Awake() {
    if (BecomeInstance())
        Append<RepositoryInitializer, StoreInitializer, InitialDataInitializer>();
}

void SectorInitializerManager::ChangeSector(const std::string& sectorId) {
    ZLog::Log("SectorInitializerManager: ChangeSector: " + sectorId, ZLogName::Initializer);
    // Written and saved before the run, because the chain's first step begins the repositories
    // again.
    Repositories().Sector->DboCollection().CurrentSectorId = sectorId;
    Repositories().SaveRepositories(false);
    Run("ChangeSector");
}

} // namespace vantrel
