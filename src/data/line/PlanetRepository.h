/*
 * Keeps the planets as one JSON collection, found by id. Only names and ids are stored;
 * OnInjectData rebuilds the links to the factories and the base station.
 */
#pragma once

#include "data/SectorListRepository.h"
#include "data/line/PlanetDbo.h"

namespace vantrel {

struct PlanetCollection : EntityCollection {
    SharedList<PlanetDbo> PlanetDboList;

    void Fields(auto& json) { json(FIELDS(PlanetDboList)); }
};

// Instantiated in PlanetRepository.cpp.
extern template class ZRepository<PlanetCollection>;

class PlanetRepository final : public SectorListRepository<PlanetCollection, &PlanetCollection::PlanetDboList> {
public:
    Shared<PlanetDbo> GetPlanetDbo(std::string_view id) const { return FindById(Entries(), id); }

private:
    void OnMergeData(const Collection& local, const Collection& user) override;
    void OnInjectData(const Collection& collection) override;
};

} // namespace vantrel
