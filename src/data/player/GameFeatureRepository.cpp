/*
 * Decides which worker unlocks each game feature. On a merge the template's places replace the
 * saved ones, while the saved Unlocked flags stay. On injection the title data may move features
 * that are still locked, then the store takes its slot from its tutorial, and the result is saved.
 * The sector, worker, tutorial and title repositories must have their data by then.
 */
#include "data/player/GameFeatureRepository.h"

#include "data/Lookup.h"
#include "data/RepositoryManager.h"
#include "data/line/FactoryDbo.h"
#include "data/line/PlanetDbo.h"
#include "data/line/SectorRepository.h"
#include "data/line/WorkerRepository.h"
#include "data/title/PlayFabTitleRepository.h"
#include "data/tutorial/TutorialRepository.h"

#include <algorithm>

namespace vantrel {

template class ZRepository<GameFeatureCollection>;

namespace {

/// Empty for a sector that does not exist.
SharedList<FactoryDbo> FactoriesOf(const std::string& sectorId) {
    const Shared<SectorDbo> sector = RepositoryManager::Instance().Sector->GetSectorDbo(sectorId);
    return sector ? sector->PlanetDbo->FactoryDboList : SharedList<FactoryDbo>();
}

/// Title data that names no worker of the game leaves the feature where the template has it.
void PlaceByTitleData(GameFeatureDbo& feature, const WorkerNewFeatureConfigData& config) {
    // The feature's current sector must exist and have a factory. The size of its first factory is
    // used for all factories of the target sector.
    const int workersPerFactory = static_cast<int>(FactoriesOf(feature.SectorId).at(0)->WorkerDboList.size());
    const SharedList<FactoryDbo> factories = FactoriesOf(config.SectorId);
    // With 5 workers a factory and 4 factories, 0 to 19 pass. An unknown sector has no factories,
    // so the bound is 0 and nothing passes; a worker count of 0 also ends here, before the
    // divisions below.
    if (config.WorkerIndex < 0 || config.WorkerIndex >= workersPerFactory * std::ssize(factories))
        return;

    feature.SectorId = config.SectorId;
    feature.WorkerIndex = config.WorkerIndex % workersPerFactory;
    // With 5 workers a factory, index 7 checks slot 2 of factory 1. A worker who is already bought
    // unlocks the feature at once.
    feature.Unlocked =
        !factories.at(config.WorkerIndex / workersPerFactory)->WorkerDboList.at(feature.WorkerIndex)->Locked;
}

void PlaceByStoreTutorial(GameFeatureDbo& feature) {
    const RepositoryManager& repositories = RepositoryManager::Instance();
    const Shared<TutorialPartDbo> part = repositories.Tutorial->GetPartDbo(TutorialPartId::Store);
    if (!part)
        return;
    // Nothing changes unless the part starts by unlocking a department that has a worker. Only the
    // index is set; the sector and the Unlocked flag stay.
    if (const auto start = part->ActionDataStart.As<TutorialActionDataUnlockDepartment>())
        if (const Shared<WorkerDbo> worker = repositories.Worker->GetWorkerDbo(start->DepartmentId))
            feature.WorkerIndex = worker->SlotIndex;
}

} // namespace

Shared<GameFeatureDbo> GameFeatureRepository::GetGameFeatureDbo(GameFeatureName id) const {
    return FindById(DboCollection().GameFeatureDboList, id);
}

void GameFeatureRepository::OnMergeData(const Collection& local, const Collection& user) {
    for (const Shared<GameFeatureDbo>& authored : local->GameFeatureDboList) {
        if (const Shared<GameFeatureDbo> feature = FindById(user->GameFeatureDboList, authored->Id)) {
            feature->SectorId = authored->SectorId;
            feature->WorkerIndex = authored->WorkerIndex;
        } else {
            // A feature that is new to the save comes in whole, with the template's Unlocked
            // value.
            user->GameFeatureDboList.push_back(authored);
        }
    }
}

void GameFeatureRepository::OnInjectData(const Collection& /*collection*/) {
    const PlayFabTitleDbo& title = *RepositoryManager::Instance().PlayFabTitle->DboCollection().Title;
    for (const Shared<WorkerNewFeatureConfigData>& config : title.WorkerNewFeatureTitleData->NewFeatureConfigList) {
        const Shared<GameFeatureDbo> feature = GetGameFeatureDbo(config->FeatureName);
        // An unlocked feature is not moved. If two entries name one feature, the later wins,
        // unless the earlier has already unlocked it.
        if (feature && !feature->Unlocked)
            PlaceByTitleData(*feature, *config);
    }
    // Comes last so that the tutorial's slot overrides the title data. It relies on the collection
    // having a Store entry.
    PlaceByStoreTutorial(*GetGameFeatureDbo(GameFeatureName::Store));
    Save();
}

} // namespace vantrel
