/*
 * Answers what is unlocked and how well a factory is supplied. The figures build on one another:
 * storage, loading and loop speed make the receiving rate, that rate over the need makes the
 * profit rate, and this scales the production speed. Storage, loading and loop speed depend on a
 * lock that is looked up by slot in the current sector, so pass factories of that sector.
 */
#include "data/line/FactoryDataHelper.h"

#include "data/Config.h"
#include "data/RepositoryManager.h"
#include "data/line/PlanetDbo.h"
#include "data/line/SectorRepository.h"
#include "data/line/TransporterDbo.h"
#include "data/line/WorkerDbo.h"
#include "framework/log/ZLog.h"

namespace vantrel::FactoryDataHelper {
namespace {

const FactoryDbo& GetCurrentFactory(int slotIndex) {
    return *Repositories().Sector->CurrentSector()->PlanetDbo->FactoryDboList.at(slotIndex);
}

SharedList<WorkerDbo> GetUnlockedWorkers(const FactoryDbo& factory) {
    return AllWhere(factory.WorkerDboList, [](const WorkerDbo& worker) { return !worker.Locked; });
}

} // namespace

bool IsUnlocked(int factorySlotIndex) {
    return GetCurrentFactory(factorySlotIndex).IsUnlocked();
}

bool HasUnlockedWorker(int factorySlotIndex) {
    return GetUnlockedWorkerCount(GetCurrentFactory(factorySlotIndex)) > 0;
}

bool HasUnlockedWorker(std::string_view sectorId, int factorySlotIndex, int workerSlotIndex) {
    const SectorDbo& sector = *Repositories().Sector->GetSectorDbo(sectorId);
    return sector.State == SectorState::UnLocked &&
           sector.PlanetDbo->FactoryDboList.at(factorySlotIndex)->IsUnlocked() &&
           !sector.PlanetDbo->GetWorkerDbo(factorySlotIndex, workerSlotIndex)->Locked;
}

bool HasUnlockedWorker(std::string_view sectorId, int workerIndex) {
    // With 5 workers to a factory, index 13 would be worker 3 of factory 2, both counted from 0.
    return HasUnlockedWorker(sectorId, workerIndex / Config::WORKER_COUNT_PER_FACTORY,
                             workerIndex % Config::WORKER_COUNT_PER_FACTORY);
}

float GetLoopSpeed(const FactoryDbo& factoryDbo) {
    return IsUnlocked(factoryDbo.SlotIndex) ? factoryDbo.TransporterDbo->CollectTime : 0;
}

double GetFactoryMineralStorage(const FactoryDbo& factoryDbo) {
    return IsUnlocked(factoryDbo.SlotIndex) ? factoryDbo.MineralStorage : 0;
}

double GetMineralLoading(const FactoryDbo& factoryDbo) {
    return IsUnlocked(factoryDbo.SlotIndex) ? factoryDbo.TransporterDbo->MineralDeployCountPerSecond : 0;
}

double GetTransporterMineralStorage(const FactoryDbo& factoryDbo) {
    return IsUnlocked(factoryDbo.SlotIndex) ? factoryDbo.TransporterDbo->MineralCapacity : 0;
}

double GetMineralReceiving(const FactoryDbo& factoryDbo) {
    // A load of 100 at a loading rate of 50 and a loop speed of 0.5 takes 2 + 2 seconds, so 25
    // arrive per second. In a locked factory these parts are 0 and the result is NaN, which a
    // caller must expect.
    const double load = std::max(GetFactoryMineralStorage(factoryDbo), GetTransporterMineralStorage(factoryDbo));
    return load / (load / GetMineralLoading(factoryDbo) + 1 / GetLoopSpeed(factoryDbo));
}

double GetTotalMineralRequirement(const FactoryDbo& factoryDbo) {
    double need = 0;
    for (const auto& worker : GetUnlockedWorkers(factoryDbo))
        need += worker->MineralRequirementPerSecond;
    return need;
}

// A supply of 30 for a need of 40 gives 0.75; a surplus gives 1, as does a supply without any
// need.
double GetProfitRate(const FactoryDbo& factoryDbo) {
    // fmin turns the 0 / 0 of a locked factory into 1.
    const double rate = std::fmin(GetMineralReceiving(factoryDbo) / GetTotalMineralRequirement(factoryDbo), 1);
    // The 0 is only logged and still returned.
    if (rate == 0)
        ZLog::Log("GetMineralReceiving or GetTotalMineralRequirement is 0", ZLogName::Analytic);
    return rate;
}

int GetUnlockedWorkerCount(const FactoryDbo& factoryDbo) {
    return std::min(static_cast<int>(GetUnlockedWorkers(factoryDbo).size()), Config::WORKER_COUNT_PER_FACTORY);
}

// Computed from the workers' present levels, not read from their stored speeds.
float GetTotalProductionSpeed(const FactoryDbo& factoryDbo) {
    float speed = 0;
    for (const auto& worker : GetUnlockedWorkers(factoryDbo))
        speed += worker->CalculateNthLevelProductionSpeed(worker->Level);
    return speed;
}

double GetRealFactoryProductionSpeed(const FactoryDbo& factoryDbo) {
    const int count = GetUnlockedWorkerCount(factoryDbo);
    // The mean per worker, cut to the supplied share: 3 products per second from 2 workers at a
    // profit rate of 0.5 give 0.75. The test for 0 avoids a division by zero when no worker is
    // unlocked.
    return count == 0 ? 0 : GetTotalProductionSpeed(factoryDbo) * (GetProfitRate(factoryDbo) / count);
}

} // namespace vantrel::FactoryDataHelper
