/*
 * Stores transporters as lists in sector documents and finds one by id among the entries. The
 * member pointer in the base class's arguments tells it which list of the collection holds them.
 */
#pragma once

#include "data/SectorListRepository.h"
#include "data/line/TransporterDbo.h"

namespace vantrel {

struct TransporterCollection : EntityCollection {
    SharedList<TransporterDbo> TransporterDboList;

    void Fields(auto& json) { json(FIELDS(TransporterDboList)); }
};

extern template class ZRepository<TransporterCollection>;

class TransporterRepository final
    : public SectorListRepository<TransporterCollection, &TransporterCollection::TransporterDboList> {
public:
    Shared<TransporterDbo> GetTransporterDbo(std::string_view id) const { return FindById(Entries(), id); }

private:
    void OnMergeData(const Collection& local, const Collection& user) override;
};

} // namespace vantrel
