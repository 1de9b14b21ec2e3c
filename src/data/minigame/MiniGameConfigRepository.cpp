/*
 * Serves the mini-game settings and the shared prize values from the loaded collection. A merge
 * demands a saved entry for each built-in game.
 */
#include "data/minigame/MiniGameConfigRepository.h"

#include "data/Lookup.h"

namespace vantrel {

template class ZRepository<MiniGameConfigCollection>;

Shared<MiniGameConfigDbo> MiniGameConfigRepository::GetMiniGameConfigDbo(std::string_view id) const {
    return FindById(DboCollection().MiniGameConfigDboList, id);
}

Shared<MiniGameRewardConfigDbo> MiniGameConfigRepository::GetMiniGameRewardConfigDbo() const {
    return DboCollection().MiniGameRewardConfigDbo;
}

void MiniGameConfigRepository::OnMergeData(const Collection& local, const Collection& user) {
    // The result is dropped because only presence matters here: no built-in value is copied over a
    // saved one.
    for (const Shared<MiniGameConfigDbo>& config : local->MiniGameConfigDboList)
        RequireById(user->MiniGameConfigDboList, config->Id);
}

} // namespace vantrel
