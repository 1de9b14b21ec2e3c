#pragma once

#include "data/SectorListRepository.h"
#include "data/line/WorkerDbo.h"

namespace vantrel {

struct WorkerCollection : EntityCollection {
    SharedList<WorkerDbo> WorkerDboList;

    void Fields(auto& json) { json(FIELDS(WorkerDboList)); }
};

extern template class ZRepository<WorkerCollection>;

class WorkerRepository final : public SectorListRepository<WorkerCollection, &WorkerCollection::WorkerDboList> {
public:
    Shared<WorkerDbo> GetWorkerDbo(std::string_view id) const { return FindById(Entries(), id); }
    /// Looks in one sector's document only.
    Shared<WorkerDbo> GetWorkerDbo(std::string_view id, int sectorIndex) const;
    /// The neighbours within a factory. The next one counts only once it is bought.
    Shared<WorkerDbo> GetNextWorkerDbo(const WorkerDbo& currentWorkerDbo) const;
    Shared<WorkerDbo> GetPreviousWorkerDbo(const WorkerDbo& currentWorkerDbo) const;
    /// Asks about that slot of the game's first factory.
    bool IsUnlocked(int index) const;
    bool IsUnlocked(std::string_view id) const { return !GetWorkerDbo(id)->Locked; }
    /// Gives a speed to a worker who has none.
    void SetDataConfigProductProduceCountPerSecond(WorkerDbo& workerDbo, float initialValue) const;

private:
    void OnMergeData(const Collection& local, const Collection& user) override;
    void OnInjectData(const Collection& collection) override;
};

} // namespace vantrel
