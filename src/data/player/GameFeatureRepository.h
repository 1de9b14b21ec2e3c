#pragma once

#include "data/CommonRepository.h"
#include "data/Config.h"
#include "data/player/GameFeatureName.h"

namespace vantrel {

/// A feature of the game, and the worker whose purchase unlocks it.
struct GameFeatureDbo {
    GameFeatureName Id{};
    bool Unlocked = false;
    std::string SectorId;
    int WorkerIndex = 0;

    int FactoryIndex() const { return WorkerIndex / Config::WORKER_COUNT_PER_FACTORY; }

    void Fields(auto& json) { json.ByName("FeatureName", Id)(FIELDS(Unlocked, SectorId, WorkerIndex)); }
};

struct GameFeatureCollection : EntityCollection {
    SharedList<GameFeatureDbo> GameFeatureDboList;

    void Fields(auto& json) { json(FIELDS(GameFeatureDboList)); }
};

extern template class ZRepository<GameFeatureCollection>;

/// Each load places the features anew: by the template, then by the title data, and the store by its tutorial.
class GameFeatureRepository final : public CommonRepository<GameFeatureCollection> {
public:
    Shared<GameFeatureDbo> GetGameFeatureDbo(GameFeatureName id) const;

private:
    void OnMergeData(const Collection& local, const Collection& user) override;
    void OnInjectData(const Collection& collection) override;
};

} // namespace vantrel
