/*
 * Holds the player's mini-game records, gathers them from the loaded collections and totals the
 * gems still waiting to be granted. A merge only checks the saved records and changes none.
 */
#include "data/minigame/MiniGameRepository.h"

#include "data/Lookup.h"
#include "data/minigame/ClawMachineMiniGameData.h"

namespace vantrel {

template class ZRepository<MiniGameCollection>;

Shared<MiniGameDbo> MiniGameRepository::GetMiniGameDbo(std::string_view id) const {
    return FindById(DboCollection().MiniGameDboList, id);
}

int MiniGameRepository::WaitingGems() const {
    int gems = 0;
    // The cast yields nothing for a game of another kind, which therefore adds no gems.
    for (const Shared<MiniGameDbo>& game : DboCollection().MiniGameDboList)
        if (const auto clawMachine = game->MiniGameData.As<ClawMachineMiniGameData>())
            gems += clawMachine->PrizeData->WaitingGems();
    return gems;
}

void MiniGameRepository::OnMergeData(const Collection& local, const Collection& user) {
    // The entry and its data each carry an id. Comparing the inner ones catches a record of the
    // wrong kind filed under the right game.
    for (const Shared<MiniGameDbo>& game : local->MiniGameDboList)
        if (RequireById(user->MiniGameDboList, game->Id)->MiniGameData->Id != game->MiniGameData->Id)
            throw Error(fmt::format("{} holds the data of another game", game->Id));
}

void MiniGameRepository::OnLoadData(const Collection& collection) {
    SharedList<MiniGameDbo>& all = DboCollection().MiniGameDboList;
    // Appends instead of assigning, so that games loaded from one folder do not replace those of
    // another.
    all.insert(all.end(), collection->MiniGameDboList.begin(), collection->MiniGameDboList.end());
}

} // namespace vantrel
