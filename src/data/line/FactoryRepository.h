/*
 * Stores the factories as one JSON collection and looks them up by id. Planets link to these same
 * shared entries, so a change made through one holder is seen by the others.
 */
#pragma once

#include "data/SectorListRepository.h"
#include "data/line/FactoryDbo.h"

namespace vantrel {

struct FactoryCollection : EntityCollection {
    SharedList<FactoryDbo> FactoryDboList;

    void Fields(auto& json) { json(FIELDS(FactoryDboList)); }
};

// The matching instantiation is in FactoryRepository.cpp.
extern template class ZRepository<FactoryCollection>;

class FactoryRepository final : public SectorListRepository<FactoryCollection, &FactoryCollection::FactoryDboList> {
public:
    Shared<FactoryDbo> GetFactoryDbo(std::string_view id) const { return FindById(Entries(), id); }

private:
    Collection OnUpdateData(const Collection& local, const Collection& user) override;
    void OnMergeData(const Collection& local, const Collection& user) override;
    void OnInjectData(const Collection& collection) override;
};

} // namespace vantrel
