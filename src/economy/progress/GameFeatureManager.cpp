/*
 * Marks features as unlocked when the worker they are tied to is bought, then announces those that
 * are open. The lookups hand out the repository's own shared objects, so a flag set through the
 * filtered list is the one that the refresh reads back, and the manager keeps no copy.
 */
#include "economy/progress/GameFeatureManager.h"

#include "data/RepositoryManager.h"
#include "data/player/GameFeatureRepository.h"
#include "engine/core/Console.h"

namespace vantrel {

Shared<GameFeatureDbo> GameFeatureManager::GetGameFeatureDbo(GameFeatureName name) const {
    return Repositories().GameFeature->GetGameFeatureDbo(name);
}

SharedList<GameFeatureDbo> GameFeatureManager::GetGameFeatureDboList(std::string_view sectorId, int workerIndex) const {
    SharedList<GameFeatureDbo> features;
    for (const auto& feature : Repositories().GameFeature->DboCollection().GameFeatureDboList) {
        if (feature->SectorId == sectorId && feature->WorkerIndex == workerIndex)
            features.push_back(feature);
    }
    return features;
}

bool GameFeatureManager::IsGameFeatureUnlocked(GameFeatureName name) const {
    return GetGameFeatureDbo(name)->Unlocked;
}

void GameFeatureManager::UpdateGameFeatures(std::string_view sectorId, int workerIndex) {
    for (const auto& feature : GetGameFeatureDboList(sectorId, workerIndex)) {
        feature->Unlocked = true;
        Console::Log(fmt::format("Feature Unlocked: {}", feature->Id));
    }
    // Runs even when the worker opened nothing, so a listener also hears again of a feature that
    // was open before this purchase.
    RefreshGameFeatures();
}

void GameFeatureManager::RefreshGameFeatures() {
    if (IsGameFeatureUnlocked(GameFeatureName::BaseStation))
        OnGameFeatureUnlockBaseStationEvent();
    if (IsGameFeatureUnlocked(GameFeatureName::Store))
        OnGameFeatureUnlockStoreEvent();
}

} // namespace vantrel
