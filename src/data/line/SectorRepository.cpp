/*
 * Keeps the chain of sectors: finds them by id, state or order, carries saves over to the built-in
 * data and stamps the time last played. OnUpdateData rebuilds the list, OnMergeData refreshes
 * names and rejects impossible saves, and OnInjectData links sectors to planets and factories. The
 * current sector is stored as an id and resolved on injection, so methods that use CurrentSector
 * need that first.
 */
#include "data/line/SectorRepository.h"

#include "data/RepositoryManager.h"
#include "data/line/PlanetRepository.h"
#include "data/line/WorkerDbo.h"
#include "data/title/GameConfigRepository.h"
#include "engine/core/Console.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

template class ZRepository<SectorCollection>;

namespace {

bool IsNotYetOpen(SectorState state) {
    return state == SectorState::Locked || state == SectorState::NotAvailable;
}

/// No play leaves less than nothing, or more than a number can hold.
bool IsAmountOfCash(double cash) {
    // Infinity would pass the comparison alone, so the finite test is needed; zero is accepted.
    return std::isfinite(cash) && cash >= 0;
}

} // namespace

Shared<SectorDbo> SectorRepository::GetSectorDbo(std::string_view id) const {
    return FindById(Entries(), id);
}

int SectorRepository::GetSectorIndex(std::string_view id) const {
    // An unknown id yields a null sector, which matches no entry and so gives -1.
    const auto found = std::ranges::find(Entries(), GetSectorDbo(id));
    return found == Entries().end() ? -1 : static_cast<int>(found - Entries().begin());
}

Shared<SectorDbo> SectorRepository::GetNextSectorDbo(std::string_view id) const {
    // The link runs backwards: a sector names the one that pays for it, so after "1" comes the
    // sector whose UnLockSectorId is "1". Past the end of the chain the result is null.
    return FirstWhere(Entries(), [id](const SectorDbo& sector) { return sector.UnLockSectorId == id; });
}

std::string SectorRepository::GetLastOpenSectorId() const {
    const SharedList<SectorDbo> open = GetUnLockedSectors();
    // The last in the list's order, not the one opened latest; back() must not run on an empty
    // list.
    return open.empty() ? "" : open.back()->Id;
}

SharedList<SectorDbo> SectorRepository::GetAvailableSectors() const {
    return AllWhere(Entries(), [](const SectorDbo& sector) {
        return sector.State == SectorState::UnLocked || sector.State == SectorState::Available;
    });
}

Shared<SectorDbo> SectorRepository::GetProcessingSectorDbo() const {
    return FirstWhere(Entries(), [](const SectorDbo& sector) { return sector.State == SectorState::Processing; });
}

// Includes the products of locked factories and workers. The sector must exist and be linked to
// its planet.
SharedList<ProductDbo> SectorRepository::GetProductDboList(std::string_view sectorId) const {
    SharedList<ProductDbo> products;
    for (const auto& factory : GetSectorDbo(sectorId)->PlanetDbo->FactoryDboList)
        for (const auto& worker : factory->WorkerDboList)
            products.push_back(worker->ProductDbo);
    return products;
}

// A bought worker counts only while its factory is unlocked too.
SharedList<WorkerDbo> SectorRepository::GetUnlockedWorkerDboListOnCurrentSector() const {
    SharedList<WorkerDbo> workers;
    for (const auto& factory : CurrentSector()->PlanetDbo->FactoryDboList)
        for (const auto& worker : factory->WorkerDboList)
            if (factory->IsUnlocked() && !worker->Locked)
                workers.push_back(worker);
    return workers;
}

bool SectorRepository::GetUnlockedStateSpecificWorker(int sectorNo, int factoryNo, int workerNo) const {
    return Entries().at(sectorNo)->PlanetDbo->GetWorkerDbo(factoryNo, workerNo)->Locked;
}

Shared<FactoryDbo> SectorRepository::GetCurrentSectorFactoryDbo(int slotIndex) const {
    // Compares the stored slot, not the list position; null when no factory has it.
    return FirstWhere(CurrentSector()->PlanetDbo->FactoryDboList,
                      [slotIndex](const FactoryDbo& factory) { return factory.SlotIndex == slotIndex; });
}

void SectorRepository::SetLastOnlineTime() {
    Console::Log("SectorRepository.SetLastOnlineTime");
    // Cleared before the call below, since that call saves.
    CurrentSector()->IdleCashValue = 0;
    SetLastOnlineTime(*CurrentSector());
}

// With 10:00 stored and the clock at 9:00, 10:00 stays.
void SectorRepository::SetLastOnlineTime(SectorDbo& sectorDbo) {
    // Never back: a session under a clock set back would otherwise have the next one pay its time away again.
    sectorDbo.LastOnlineTime = std::max(sectorDbo.LastOnlineTime, DateTime::Now());
    Save();
}

auto SectorRepository::OnUpdateData(const Collection& local, const Collection& user) -> Collection {
    Collection updated = Share<SectorCollection>();
    updated->Version = local->Version;
    updated->CurrentSectorId = user->CurrentSectorId;
    // Walking the built-in list adds new sectors, drops those the game no longer has and fixes the
    // order. Saved sectors are reused with their cash and progress.
    for (const auto& builtIn : local->SectorDboList) {
        const Shared<SectorDbo> saved = FindById(user->SectorDboList, builtIn->Id);
        // Older saves hold the third sector as not yet open to players; one that a player has reached stays so.
        if (saved && saved->Id == "3" && IsNotYetOpen(saved->State))
            saved->State = builtIn->State;
        updated->SectorDboList.push_back(saved ? saved : builtIn);
    }
    return updated;
}

void SectorRepository::OnMergeData(const Collection& local, const Collection& user) {
    for (const auto& [builtIn, saved] : PairEntries(local->SectorDboList, user->SectorDboList)) {
        saved.Name = builtIn.Name;
        saved.PlanetId = builtIn.PlanetId;
    }
    // Refuses a save with too few or too many sectors, or whose current one is not in its list.
    if (user->SectorDboList.size() != local->SectorDboList.size() ||
        !FindById(user->SectorDboList, user->CurrentSectorId))
        throw Error("It names a sector that the game does not have");
    for (const auto& sector : user->SectorDboList)
        if (!IsAmountOfCash(sector->SoftCurrency) || !IsAmountOfCash(sector->IdleCashValue))
            throw Error(fmt::format("Sector {} holds {} in cash and {} waiting", sector->Id, sector->SoftCurrency,
                                    sector->IdleCashValue));
}

void SectorRepository::OnInjectData(const Collection& collection) {
    collection->CurrentSectorDbo = GetSectorDbo(collection->CurrentSectorId);
    const int baseSkipCost = Repositories().GameConfig->GetGameConfigDbo()->Sector->BaseHCValue();
    for (const auto& sector : collection->SectorDboList) {
        // Planets must be injected by now: the loop below walks their FactoryDboList, and a list
        // still empty would leave the factories without their sector.
        sector->PlanetDbo = Repositories().Planet->GetPlanetDbo(sector->PlanetId);
        for (const auto& factory : sector->PlanetDbo->FactoryDboList)
            factory->SectorDbo = sector;
        sector->UnlockBaseSkipCost = baseSkipCost;
    }
}

// Matches exactly one state, unlike GetAvailableSectors, which groups two.
SharedList<SectorDbo> SectorRepository::InState(SectorState state) const {
    return AllWhere(Entries(), [state](const SectorDbo& sector) { return sector.State == state; });
}

} // namespace vantrel
