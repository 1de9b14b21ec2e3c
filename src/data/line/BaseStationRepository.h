#pragma once

#include "data/SectorListRepository.h"
#include "data/line/BaseStationDbo.h"

namespace vantrel {

struct BaseStationCollection : EntityCollection {
    SharedList<BaseStationDbo> BaseStationDboList;

    void Fields(auto& json) { json(FIELDS(BaseStationDboList)); }
};

extern template class ZRepository<BaseStationCollection>;

class BaseStationRepository final
    : public SectorListRepository<BaseStationCollection, &BaseStationCollection::BaseStationDboList> {
public:
    Shared<BaseStationDbo> GetBaseStationDbo(std::string_view id) const { return FindById(Entries(), id); }

    /// Whether this device has had its one repair.
    static bool IsFixed();
    /// Has the repair run once more, after the next derivation.
    static void RequestFix();
    /// Brings the factories of an old save into line with their base stations and workers. It needs every repository
    /// loaded and the factories' MaxLevel derived.
    void Fix();

private:
    void OnMergeData(const Collection& local, const Collection& user) override;
    void OnInjectData(const Collection& collection) override;
};

} // namespace vantrel
