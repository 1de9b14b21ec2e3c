/*
 * Sets up the six tuning repositories, each tied to its own configuration file name, and loads
 * them in one go; the instance itself lives in the application's store.
 */
#include "data/config/ConfigRepositoryManager.h"

#include "data/config/ConfigRepositories.h"
#include "engine/core/Application.h"

namespace vantrel {

ConfigRepositoryManager& ConfigRepositoryManager::Instance() {
    return App().Store<ConfigRepositoryManager>();
}

void ConfigRepositoryManager::Begin() {
    // Dropping the old repositories first is what lets Begin run again without keeping the earlier
    // set.
    DropRepositories();
    Create(BaseStation, {.FileName = "BaseStationConfig", .RepositoryType = ZRepositoryType::Multi});
    Create(Factory, {.FileName = "FactoryConfig", .RepositoryType = ZRepositoryType::Multi});
    Create(Transporter, {.FileName = "TransporterConfig", .RepositoryType = ZRepositoryType::Multi});
    Create(Worker, {.FileName = "WorkerConfig", .RepositoryType = ZRepositoryType::Multi});
    Create(Product, {.FileName = "ProductConfig", .RepositoryType = ZRepositoryType::Multi});
    Create(Sector, {.FileName = "SectorConfig", .RepositoryType = ZRepositoryType::Multi});
    // Comes last, once all six have been created.
    LoadRepositories();
}

} // namespace vantrel
