#include "FullSector.h"

#include "data/RepositoryManager.h"
#include "data/config/InitialDataManager.h"
#include "data/line/FactoryDbo.h"
#include "data/line/PlanetDbo.h"
#include "data/line/SectorRepository.h"
#include "data/line/TransporterDbo.h"
#include "data/line/WorkerDbo.h"
#include "data/tutorial/TutorialRepository.h"
#include "engine/core/Error.h"
#include "platform/backend/BackendTransport.h"
#include "shell/GameBoot.h"
#include "shell/IntroDataStore.h"
#include "shell/startup/InitializerManager.h"

namespace vantrel {
namespace {

constexpr float FRAME = 1.0f / 60;
/// Long enough to start, and for the belts to fill.
constexpr int FILLING_FRAMES = 30 * 60;

} // namespace

FullSector::FullSector(DateTime start)
    : _clock(start), _application({.AssetsFolder = VANTREL_ASSETS_DIR, .DataFolder = _data.Path()}, _clock) {
    BootGame(BootOptions{}, TransportMode::Lockstep);
    IntroDataStore::SetIsFinishedSuccess(true);
    Step();
    InitializerManager::Instance().OnReadyEvent.Add(this, [] { Fill(); });
    for (int frame = 0; frame < FILLING_FRAMES; ++frame)
        Step();
    if (Repositories().Sector->CurrentSector()->SoftCurrency < 1e9)
        throw Error("The sector does not earn");
}

void FullSector::Step() {
    _clock.Advance(FRAME);
    App().Step(FRAME);
}

void FullSector::Quit() {
    App().Quit();
}

void FullSector::Fill() {
    for (const Shared<TutorialPartDbo>& part : Repositories().Tutorial->DboCollection().TutorialPartDboList) {
        part->State = TutorialPartState::Complete;
        for (const Shared<TutorialStepDbo>& step : part->StepDboList)
            step->State = TutorialStepState::Complete;
    }
    for (const Shared<FactoryDbo>& factory : Repositories().Sector->CurrentSector()->PlanetDbo->FactoryDboList) {
        factory->LockedState = FactoryLockedState::Unlocked;
        factory->Level = factory->MaxLevel;
        factory->TransporterDbo->Level = factory->TransporterDbo->MaxLevel;
        for (const Shared<WorkerDbo>& worker : factory->WorkerDboList) {
            worker->Locked = false;
            worker->Level = worker->MaxLevel;
        }
    }
    InitialDataManager::Instance().SetSectorData();
}

} // namespace vantrel
