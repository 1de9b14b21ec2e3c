/*
 * Brings saved factories in line with the built-in ones and links them to their transporter and
 * workers. Names are refreshed on update, slots and ids on merge, while progress such as Level
 * stays the player's. Injection then follows those ids, so the transporter and worker repositories
 * must already hold their entries.
 */
#include "data/line/FactoryRepository.h"

#include "data/RepositoryManager.h"
#include "data/line/TransporterRepository.h"
#include "data/line/WorkerRepository.h"

namespace vantrel {

template class ZRepository<FactoryCollection>;

auto FactoryRepository::OnUpdateData(const Collection& local, const Collection& user) -> Collection {
    for (const auto& [builtIn, saved] : PairEntries(local->FactoryDboList, user->FactoryDboList))
        saved.Name = builtIn.Name;
    return user;
}

void FactoryRepository::OnMergeData(const Collection& local, const Collection& user) {
    for (const auto& [builtIn, saved] : PairEntries(local->FactoryDboList, user->FactoryDboList)) {
        saved.SlotIndex = builtIn.SlotIndex;
        saved.TransporterId = builtIn.TransporterId;
        saved.WorkerIdList = builtIn.WorkerIdList;
    }
}

void FactoryRepository::OnInjectData(const Collection& collection) {
    for (const auto& factory : collection->FactoryDboList) {
        factory->TransporterDbo = Repositories().Transporter->GetTransporterDbo(factory->TransporterId);
        // Injecting again would otherwise list each worker twice.
        factory->WorkerDboList.clear();
        for (const std::string& id : factory->WorkerIdList) {
            // A factory that the game no longer has stays in the document, but its workers are gone.
            if (const Shared<WorkerDbo> worker = Repositories().Worker->GetWorkerDbo(id)) {
                // Both directions are set together, so a worker in the list points back to this
                // factory.
                worker->FactoryDbo = factory;
                factory->WorkerDboList.push_back(worker);
            }
        }
    }
}

} // namespace vantrel
