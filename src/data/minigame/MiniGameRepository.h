#pragma once

#include "data/RequiredFields.h"
#include "data/minigame/MiniGameData.h"
#include "framework/repository/ZRepository.h"

namespace vantrel {

struct MiniGameDbo {
    std::string Id;
    Shared<ZMiniGameData> MiniGameData;

    void Fields(auto& json) {
        json(FIELDS(Id));
        Required(json, FIELDS(MiniGameData));
    }
};

struct MiniGameCollection : EntityCollection {
    SharedList<MiniGameDbo> MiniGameDboList;

    void Fields(auto& json) { json("MiniGameDbo", MiniGameDboList); }
};

extern template class ZRepository<MiniGameCollection>;

/// The player's state in the mini-games, a folder for each.
class MiniGameRepository final : public ZRepositoryMulti<MiniGameCollection> {
public:
    Shared<MiniGameDbo> GetMiniGameDbo(std::string_view id) const;
    /// Gems that a mini-game has shown won and the backend has yet to grant, which a balance that it tells leaves out.
    int WaitingGems() const;

private:
    std::vector<std::string> OnGetPathList() const override { return {"Data/MiniGame/ClawMachine/"}; }
    void OnMergeData(const Collection& local, const Collection& user) override;
    void OnLoadData(const Collection& collection) override;
};

} // namespace vantrel
