/*
 * Start covers the screen with the loading panel, EntryAnimationCompleted then begins reading the
 * restored data, and the game's completed event takes the panel away. The wait between the last
 * two is kept by the Restart object in the app's store.
 */
#include "economy/sectors/RestartGameTransitionProcessor.h"

#include "backend/ServiceContainer.h"
#include "backend/cloudsave/PlayFabRestoreDataModule.h"
#include "backend/service/PlayFabService.h"
#include "framework/log/ZLog.h"
#include "shell/Game.h"
#include "shell/loading/PanelContainer.h"

namespace vantrel::RestartGameTransitionProcessor {
namespace {

class Restart final : public Object {
public:
    void ReadData() {
        Event<>& completed = Game::Instance().GameRestartGameCompletedEvent;
        // Clears an earlier subscription, so that a second run does not stop the transition twice.
        completed.RemoveAll(this);
        completed.Add(this, &Restart::OnGameRestartGameProcessCompleted);
        // Comes after subscribing, so that a quick completion is not missed.
        Services().PlayFab->RestoreDataModule->RestoreDataTransitionReadDataStart();
    }

private:
    void OnGameRestartGameProcessCompleted() {
        Game::Instance().GameRestartGameCompletedEvent.RemoveAll(this);
        PanelContainer::Instance().StopTransition();
    }
};

} // namespace

void Start(const std::string& sectorId) {
    ZLog::Log("==================================================", ZLogName::Sector);
    ZLog::Log(fmt::format("[RestartGameTransitionProcess: Started] (SetSector: {})", sectorId), ZLogName::Sector);
    PanelContainer::Instance().StartTransition(RestartGameLoadingPanelData{sectorId});
}

void EntryAnimationCompleted() {
    App().Store<Restart>().ReadData();
}

} // namespace vantrel::RestartGameTransitionProcessor
