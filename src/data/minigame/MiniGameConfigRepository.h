/*
 * Declares the stored mini-game settings, one entry per game beside a single table of prize
 * values, and the repository that reads them.
 */
#pragma once

#include "data/CommonRepository.h"
#include "data/RequiredFields.h"
#include "data/minigame/MiniGameConfigDbo.h"

namespace vantrel {

struct MiniGameConfigCollection : EntityCollection {
    // The type is qualified because the member bears the same name and would otherwise hide it
    // within the struct.
    Shared<vantrel::MiniGameRewardConfigDbo> MiniGameRewardConfigDbo;
    SharedList<MiniGameConfigDbo> MiniGameConfigDboList;

    void Fields(auto& json) {
        // The table is a pointer, so it goes through Required, unlike the list of games.
        Required(json, FIELDS(MiniGameRewardConfigDbo));
        json(FIELDS(MiniGameConfigDboList));
    }
};

extern template class ZRepository<MiniGameConfigCollection>;

class MiniGameConfigRepository final : public CommonRepository<MiniGameConfigCollection> {
public:
    Shared<MiniGameConfigDbo> GetMiniGameConfigDbo(std::string_view id) const;
    Shared<MiniGameRewardConfigDbo> GetMiniGameRewardConfigDbo() const;

private:
    void OnMergeData(const Collection& local, const Collection& user) override;
};

} // namespace vantrel
