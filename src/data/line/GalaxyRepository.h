/*
 * Holds the galaxies and which of them is current. The choice is stored as an id and the matching
 * link is rebuilt on injection, so CurrentGalaxy is meaningful only after that or after
 * SetCurrentGalaxy.
 */
#pragma once

#include "data/CommonRepository.h"
#include "data/line/GalaxyDbo.h"

namespace vantrel {

struct GalaxyCollection : EntityCollection {
    std::string CurrentGalaxyId;
    SharedList<GalaxyDbo> GalaxyDboList;

    // Left out of Fields because CurrentGalaxyId is enough to restore it.
    Shared<GalaxyDbo> CurrentGalaxyDbo;

    void Fields(auto& json) { json(FIELDS(CurrentGalaxyId, GalaxyDboList)); }
};

extern template class ZRepository<GalaxyCollection>;

class GalaxyRepository final : public CommonRepository<GalaxyCollection> {
public:
    const Shared<GalaxyDbo>& CurrentGalaxy() const { return DboCollection().CurrentGalaxyDbo; }
    Shared<GalaxyDbo> GetGalaxyDbo(std::string_view id) const;
    /// Does not save.
    void SetCurrentGalaxy(const std::string& id);

private:
    void OnMergeData(const Collection& local, const Collection& user) override;
    void OnInjectData(const Collection& collection) override;
};

} // namespace vantrel
