#pragma once

#include "data/player/GameFeatureName.h"
#include "engine/core/Event.h"
#include "engine/core/Shared.h"
#include "framework/lifecycle/ZManager.h"

namespace vantrel {

struct GameFeatureDbo;

/// Opens the base station and the store when their workers are bought.
/// A worker's index is its number in the sector: its slot, plus the workers of the factories before its own.
class GameFeatureManager final : public ZManager {
public:
    /// These repeat at every refresh while the feature is open.
    Event<> OnGameFeatureUnlockBaseStationEvent;
    Event<> OnGameFeatureUnlockStoreEvent;

    Shared<GameFeatureDbo> GetGameFeatureDbo(GameFeatureName name) const;
    SharedList<GameFeatureDbo> GetGameFeatureDboList(std::string_view sectorId, int workerIndex) const;
    bool IsGameFeatureUnlocked(GameFeatureName name) const;

    /// After every purchase of a worker.
    void UpdateGameFeatures(std::string_view sectorId, int workerIndex);
    void RefreshGameFeatures();

private:
    void OnBegin() override { RefreshGameFeatures(); }
    void OnReBegin() override { RefreshGameFeatures(); }
};

} // namespace vantrel
