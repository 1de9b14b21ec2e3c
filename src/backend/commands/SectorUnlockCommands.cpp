#include "backend/commands/SectorUnlockCommands.h"

#include "data/RepositoryManager.h"
#include "data/line/SectorRepository.h"

namespace vantrel {
namespace {

void SetTimes(SectorDbo& sector, const TimedProcessData& times) {
    sector.UnLockStartTime = times.StartTimeUTC;
    sector.UnLockEndTime = times.EndTimeUTC;
    sector.UnLockTimeLeft = times.TimeLeft;
}

void Store(const SectorUnlockProcessData& process) {
    if (const Shared<SectorDbo> sector = Repositories().Sector->GetSectorDbo(process.SectorId))
        SetTimes(*sector, process);
}

/// An unlock that the backend holds under way, or ended and not yet confirmed, as one that another device of the
/// account has begun: the sector shows it, with its time left, and the start that this device's documents never saw
/// is not paid for again. Its end is confirmed as any other's.
void StoreUnderWay(const SectorUnlockProcessData& process) {
    const Shared<SectorDbo> sector = Repositories().Sector->GetSectorDbo(process.SectorId);
    if (!sector)
        return;
    SetTimes(*sector, process);
    if (sector->State != SectorState::UnLocked)
        sector->State = SectorState::Processing;
}

} // namespace

PFCommand_SectorUnlockProcessGet::PFCommand_SectorUnlockProcessGet()
    : PFCommandRequest(PFCommandFunctionNames::SectorUnlockProcess_Get) {}

void PFCommand_SectorUnlockProcessGet::OnUpdateData(const Reply& data) {
    if (!data || !data->SectorUnlockProcessList)
        return;
    if (data->SectorUnlockProcessList->empty())
        for (const Shared<SectorDbo>& sector : Repositories().Sector->GetAllProcessingSectorDbo())
            SetTimes(*sector, {});
    for (const SectorUnlockProcessData& process : *data->SectorUnlockProcessList)
        StoreUnderWay(process);
    Repositories().Sector->Save();
}

PFCommand_SectorUnlockProcessStart::PFCommand_SectorUnlockProcessStart()
    : PFCommandRequest(PFCommandFunctionNames::SectorUnlockProcess_Start) {}

void PFCommand_SectorUnlockProcessStart::OnUpdateData(const Reply& data) {
    if (!data)
        return;
    Store(*data);
    Repositories().Sector->Save();
}

PFCommand_SectorUnlockProcessIsCompleted::PFCommand_SectorUnlockProcessIsCompleted()
    : PFCommandRequest(PFCommandFunctionNames::SectorUnlockProcess_IsCompleted) {}

PFCommand_SectorUnlockProcessSkipWithHC::PFCommand_SectorUnlockProcessSkipWithHC()
    : PFCommandRequest(PFCommandFunctionNames::SectorUnlockProcess_SkipWithHC) {}

} // namespace vantrel
