#pragma once

#include "data/CommonRepository.h"
#include "data/line/SectorDbo.h"

namespace vantrel {

struct FactoryDbo;
struct ProductDbo;
struct WorkerDbo;

struct SectorCollection : EntityCollection {
    std::string CurrentSectorId;
    SharedList<SectorDbo> SectorDboList;

    Shared<SectorDbo> CurrentSectorDbo;

    void Fields(auto& json) { json(FIELDS(CurrentSectorId, SectorDboList)); }
};

extern template class ZRepository<SectorCollection>;

class SectorRepository final : public CommonRepository<SectorCollection> {
public:
    const Shared<SectorDbo>& CurrentSector() const { return DboCollection().CurrentSectorDbo; }
    Shared<SectorDbo> GetSectorDbo(std::string_view id) const;
    /// -1 for an unknown sector.
    int GetSectorIndex(std::string_view id) const;
    /// The sector that is unlocked with this one's cash.
    Shared<SectorDbo> GetNextSectorDbo(std::string_view id) const;

    SharedList<SectorDbo> GetUnLockedSectors() const { return InState(SectorState::UnLocked); }
    int GetUnlockedSectorCount() const { return static_cast<int>(GetUnLockedSectors().size()); }
    /// Empty when none is unlocked.
    std::string GetLastOpenSectorId() const;
    /// Those that are unlocked, too.
    SharedList<SectorDbo> GetAvailableSectors() const;
    SharedList<SectorDbo> GetAllProcessingSectorDbo() const { return InState(SectorState::Processing); }
    Shared<SectorDbo> GetProcessingSectorDbo() const;

    /// Every product of a sector, by factory and then by worker.
    SharedList<ProductDbo> GetProductDboList(std::string_view sectorId) const;
    SharedList<WorkerDbo> GetUnlockedWorkerDboListOnCurrentSector() const;
    /// Despite its name, whether the worker at these list positions is locked.
    bool GetUnlockedStateSpecificWorker(int sectorNo, int factoryNo, int workerNo) const;
    Shared<FactoryDbo> GetCurrentSectorFactoryDbo(int slotIndex) const;

    /// Stamps the current sector, drops its idle cash and saves.
    void SetLastOnlineTime();
    /// Stamps a sector and saves.
    void SetLastOnlineTime(SectorDbo& sectorDbo);

private:
    Collection OnUpdateData(const Collection& local, const Collection& user) override;
    void OnMergeData(const Collection& local, const Collection& user) override;
    void OnInjectData(const Collection& collection) override;

    const SharedList<SectorDbo>& Entries() const { return DboCollection().SectorDboList; }
    SharedList<SectorDbo> InState(SectorState state) const;
};

} // namespace vantrel
