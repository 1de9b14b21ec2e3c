/*
 * Looks up workers by id or slot, finds their neighbours within a factory, and ties saved workers
 * to the built-in data and to their products. A merge refreshes the descriptive fields from the
 * built-in entries, and injection then uses ProductId to link worker and product in both
 * directions. The neighbour searches go through the worker's FactoryDbo, so that link must be set
 * first.
 */
#include "data/line/WorkerRepository.h"

#include "data/Config.h"
#include "data/RepositoryManager.h"
#include "data/line/FactoryDbo.h"
#include "data/line/ProductRepository.h"
#include "engine/core/Console.h"

namespace vantrel {
namespace {

Shared<WorkerDbo> FindBySlot(const SharedList<WorkerDbo>& workers, int slotIndex) {
    return FirstWhere(workers, [slotIndex](const WorkerDbo& worker) { return worker.SlotIndex == slotIndex; });
}

} // namespace

template class ZRepository<WorkerCollection>;

Shared<WorkerDbo> WorkerRepository::GetWorkerDbo(std::string_view id, int sectorIndex) const {
    return FindById(DboCollectionList().at(sectorIndex)->WorkerDboList, id);
}

Shared<WorkerDbo> WorkerRepository::GetNextWorkerDbo(const WorkerDbo& currentWorkerDbo) const {
    Console::Log("GetNextWorkerDbo -> CurrentWorkerId: " + currentWorkerDbo.Id);
    // The last slot has no successor, so it returns before the search, whose result is used
    // without a null check.
    if (currentWorkerDbo.SlotIndex == Config::WORKER_COUNT_PER_FACTORY - 1)
        return {};
    // Slots are searched by number, so the order of the factory's list does not matter. The list
    // must hold each slot up to the last.
    Shared<WorkerDbo> next = FindBySlot(currentWorkerDbo.FactoryDbo->WorkerDboList, currentWorkerDbo.SlotIndex + 1);
    if (next->Locked)
        return {};
    Console::Log("GetNextWorkerDbo -> NextWorkerId: " + next->Id);
    return next;
}

Shared<WorkerDbo> WorkerRepository::GetPreviousWorkerDbo(const WorkerDbo& currentWorkerDbo) const {
    Console::Log("GetPreviousWorkerDbo -> CurrentWorkerId: " + currentWorkerDbo.Id);
    // Unlike the next worker, the previous one is returned even if it is locked.
    if (currentWorkerDbo.SlotIndex == 0)
        return {};
    Shared<WorkerDbo> previous = FindBySlot(currentWorkerDbo.FactoryDbo->WorkerDboList, currentWorkerDbo.SlotIndex - 1);
    Console::Log("GetPreviousWorkerDbo -> PreviousWorkerDbo: " + previous->Name);
    return previous;
}

bool WorkerRepository::IsUnlocked(int index) const {
    // Slot numbers start again in each factory, so the first match in the list decides. The slot
    // must exist.
    return !FindBySlot(Entries(), index)->Locked;
}

void WorkerRepository::SetDataConfigProductProduceCountPerSecond(WorkerDbo& workerDbo, float initialValue) const {
    // Zero is the default and means that no speed was set. Another value is kept, so saved
    // progress survives.
    if (workerDbo.ProductProducePerSecond == 0)
        workerDbo.ProductProducePerSecond = initialValue;
}

void WorkerRepository::OnMergeData(const Collection& local, const Collection& user) {
    for (const auto& [builtIn, saved] : PairEntries(local->WorkerDboList, user->WorkerDboList)) {
        // Only these fields are replaced. Level, Locked, Price and the other saved progress stay
        // as the player left them.
        saved.Name = builtIn.Name;
        saved.SlotIndex = builtIn.SlotIndex;
        saved.Type = builtIn.Type;
        saved.NewFeature = builtIn.NewFeature;
        saved.ProductId = builtIn.ProductId;
    }
}

void WorkerRepository::OnInjectData(const Collection& collection) {
    for (const auto& worker : collection->WorkerDboList) {
        worker->ProductDbo = Repositories().Product->GetProductDbo(worker->ProductId);
        // A worker whose product is not found keeps an empty ProductDbo, and there is no back link
        // to set.
        if (worker->ProductDbo)
            worker->ProductDbo->WorkerDbo = worker;
    }
}

} // namespace vantrel
