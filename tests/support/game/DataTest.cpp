/*
 * Loads the configuration, then the repositories, and derives values last, once both are ready.
 * The accessors return references into the loaded records, so a test edits the data in place.
 */
#include "support/game/DataTest.h"

#include "data/config/ConfigRepositoryManager.h"
#include "data/config/InitialDataManager.h"
#include "data/line/SectorRepository.h"

namespace vantrel {

void DataTest::LoadData() {
    ConfigRepositoryManager::Instance().Begin();
    // A failed assertion returns from this function alone: the repositories are then not begun,
    // and the caller goes on.
    ASSERT_TRUE(ConfigRepositoryManager::Instance().CheckIsReady());
    Repositories().Begin();
    ASSERT_TRUE(Repositories().CheckIsReady());
    Derive();
}

void DataTest::Derive() {
    InitialDataManager::Instance().SetSectorData();
}

SectorDbo& DataTest::Sector(int sector) {
    return *Repositories().Sector->GetSectorDbo(std::to_string(sector));
}

FactoryDbo& DataTest::Factory(int slot, int sector) {
    return *Sector(sector).PlanetDbo->FactoryDboList.at(slot);
}

WorkerDbo& DataTest::Worker(int slot, int factorySlot, int sector) {
    return *Sector(sector).PlanetDbo->GetWorkerDbo(factorySlot, slot);
}

// A count of 3 unlocks slots 0, 1 and 2; the others stay as they were.
FactoryDbo& DataTest::OpenFactory(int workerCount, int slot, int sector) {
    FactoryDbo& factory = Factory(slot, sector);
    factory.LockedState = FactoryLockedState::Unlocked;
    for (int worker = 0; worker < workerCount; ++worker)
        factory.WorkerDboList.at(worker)->Locked = false;
    return factory;
}

} // namespace vantrel
