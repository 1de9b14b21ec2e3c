#pragma once

#include "data/CommonRepository.h"
#include "data/RequiredFields.h"
#include "data/booster/BoosterDbo.h"

namespace vantrel {

struct BoosterConfigCollection : EntityCollection {
    SharedList<BoosterConfigDbo> BoosterConfigDboList;
    Shared<BoosterConfigDbo> FreeBoosterConfigDbo;

    void Fields(auto& json) {
        json(FIELDS(BoosterConfigDboList));
        Required(json, FIELDS(FreeBoosterConfigDbo));
    }
};

extern template class ZRepository<BoosterConfigCollection>;

/// Every booster definition that the backend has sent.
class BoosterConfigRepository final : public CommonRepository<BoosterConfigCollection> {
public:
    Shared<BoosterConfigDbo> GetBoosterConfigDbo(std::string_view id) const;
    /// The multiplier is compared as text; the duration is in minutes.
    Shared<BoosterConfigDbo> GetBoosterConfigDbo(BoosterCategory category, BoosterType type,
                                                 std::string_view multiplier, double duration) const;
    Shared<BoosterConfigDbo> GetFreeBoosterConfigDbo() const { return DboCollection().FreeBoosterConfigDbo; }

    /// Updates the known definitions in place, adds the new ones, and saves.
    void SyncBoosterConfigDboList(const std::vector<BoosterConfigData>& boosterConfigDataList);
    void SyncFreeBoosterConfigDbo(const BoosterConfigData& boosterConfigData);
};

} // namespace vantrel
