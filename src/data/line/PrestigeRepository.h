#pragma once

#include "data/SectorListRepository.h"
#include "data/line/PrestigeDbo.h"

namespace vantrel {

struct PrestigeCollection : EntityCollection {
    SharedList<PrestigeDbo> PrestigeDboList;

    void Fields(auto& json) { json(FIELDS(PrestigeDboList)); }
};

extern template class ZRepository<PrestigeCollection>;

/// No manager loads it: the game has no prestige documents.
class PrestigeRepository final : public SectorListRepository<PrestigeCollection, &PrestigeCollection::PrestigeDboList> {
public:
    Shared<PrestigeDbo> GetPrestigeDbo(std::string_view sectorId) const { return FindBySectorId(sectorId); }
};

} // namespace vantrel
