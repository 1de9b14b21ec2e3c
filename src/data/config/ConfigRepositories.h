/*
 * Defines how the six kinds of tuning are stored, checked on a merge and looked up. Each kind
 * pairs a collection struct, which holds one list, with a repository that hands a pointer to that
 * list to ConfigRepository, so one base serves different entry types. On a merge, the paired
 * built-in and saved entries are turned into JSON and go through RequireFullLists. The getters
 * look entries up by sector id, and InitialDataManager reads its tuning through them.
 */
#pragma once

#include "data/SectorListRepository.h"
#include "data/config/ConfigDbos.h"

namespace vantrel {

/// Throws when one of the saved record's lists is shorter than the built-in one, which the derivation would run past.
void RequireFullLists(const Json& builtIn, const Json& saved);

/// One kind of tuning, with a document in each sector's configuration folder.
template <class TCollection, auto LIST>
class ConfigRepository : public SectorListRepository<TCollection, LIST> {
    std::vector<std::string> OnGetPathList() const override { return ConfigRepositoryHelper::GetConfigFilePathList(); }
    // Compares only, and writes to neither collection. Going through JSON lets one recursive check
    // serve all six entry types, nested lists included: a saved list of 3 against a built-in one
    // of 4 throws.
    void OnMergeData(const Shared<TCollection>& local, const Shared<TCollection>& user) override {
        for (const auto& [builtIn, saved] : PairEntries((*local).*LIST, (*user).*LIST))
            RequireFullLists(ToJson(builtIn), ToJson(saved));
    }
};

struct BaseStationConfigCollection : EntityCollection {
    // BaseStationConfigRepository passes a pointer to this member as LIST, so the two names and
    // the one in Fields have to change together. The other five collections follow the same
    // pattern.
    SharedList<BaseStationConfigDbo> BaseStationConfigDboList;

    void Fields(auto& json) { json(FIELDS(BaseStationConfigDboList)); }
};

struct FactoryConfigCollection : EntityCollection {
    SharedList<FactoryConfigDbo> FactoryConfigDboList;

    void Fields(auto& json) { json(FIELDS(FactoryConfigDboList)); }
};

struct TransporterConfigCollection : EntityCollection {
    SharedList<TransporterConfigDbo> TransporterConfigDboList;

    void Fields(auto& json) { json(FIELDS(TransporterConfigDboList)); }
};

struct WorkerConfigCollection : EntityCollection {
    SharedList<WorkerConfigDbo> WorkerConfigDboList;

    void Fields(auto& json) { json(FIELDS(WorkerConfigDboList)); }
};

struct ProductConfigCollection : EntityCollection {
    SharedList<ProductConfigDbo> ProductConfigDboList;

    void Fields(auto& json) { json(FIELDS(ProductConfigDboList)); }
};

struct SectorConfigCollection : EntityCollection {
    SharedList<SectorConfigDbo> SectorConfigDboList;

    void Fields(auto& json) { json(FIELDS(SectorConfigDboList)); }
};

extern template class ZRepository<BaseStationConfigCollection>;
extern template class ZRepository<FactoryConfigCollection>;
extern template class ZRepository<TransporterConfigCollection>;
extern template class ZRepository<WorkerConfigCollection>;
extern template class ZRepository<ProductConfigCollection>;
extern template class ZRepository<SectorConfigCollection>;

class BaseStationConfigRepository final
    : public ConfigRepository<BaseStationConfigCollection, &BaseStationConfigCollection::BaseStationConfigDboList> {
public:
    // Callers whose id comes from outside test the result for null, as the Update methods of
    // InitialDataManager do.
    Shared<BaseStationConfigDbo> GetBaseStationConfigDbo(std::string_view sectorId) const {
        return FindBySectorId(sectorId);
    }
};

class FactoryConfigRepository final
    : public ConfigRepository<FactoryConfigCollection, &FactoryConfigCollection::FactoryConfigDboList> {
public:
    Shared<FactoryConfigDbo> GetFactoryConfigDbo(std::string_view sectorId) const { return FindBySectorId(sectorId); }
};

class TransporterConfigRepository final
    : public ConfigRepository<TransporterConfigCollection, &TransporterConfigCollection::TransporterConfigDboList> {
public:
    Shared<TransporterConfigDbo> GetTransporterConfigDbo(std::string_view sectorId) const {
        return FindBySectorId(sectorId);
    }
};

class WorkerConfigRepository final
    : public ConfigRepository<WorkerConfigCollection, &WorkerConfigCollection::WorkerConfigDboList> {
public:
    Shared<WorkerConfigDbo> GetWorkerConfigDbo(std::string_view sectorId) const { return FindBySectorId(sectorId); }
};

class ProductConfigRepository final
    : public ConfigRepository<ProductConfigCollection, &ProductConfigCollection::ProductConfigDboList> {
public:
    Shared<ProductConfigDbo> GetProductConfigDbo(std::string_view sectorId) const { return FindBySectorId(sectorId); }
};

class SectorConfigRepository final
    : public ConfigRepository<SectorConfigCollection, &SectorConfigCollection::SectorConfigDboList> {
public:
    Shared<SectorConfigDbo> GetSectorConfigDbo(std::string_view sectorId) const { return FindBySectorId(sectorId); }
};

} // namespace vantrel
