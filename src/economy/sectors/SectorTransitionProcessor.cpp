/*
 * Moves the player between sectors in steps driven by events. Start records the target and raises
 * the loading panel, whose EntryAnimationCompleted call begins the asset work: initialize, load,
 * then ask the game to change sector. One Travel object in the app's store carries the target id
 * and the listeners between steps. Success and failure both end in Finish, which clears the id
 * that IsUnderWay tests.
 */
#include "economy/sectors/SectorTransitionProcessor.h"

#include "backend/ServiceContainer.h"
#include "economy/states/StateManager.h"
#include "framework/log/ZLog.h"
#include "services/resources/ResourceService.h"
#include "shell/Game.h"
#include "shell/ManagerContainer.h"
#include "shell/loading/PanelContainer.h"
#include "ui/PopupManager.h"

namespace vantrel::SectorTransitionProcessor {
namespace {

/// The steps of a travel. Each starts some slow work and listens for its end, and for nothing else.
class Travel final : public Object {
public:
    std::string SectorId;

    void InitAssets() {
        // Drops listeners left by an earlier travel, so that one event does not run a step twice.
        StopListening();
        Resources().OnInitializedEvent.Add(this, &Travel::OnGameSectorInitialized);
        Resources().OnResourceFailedEvent.Add(this, &Travel::TurnBack);
        Resources().Init(ResourceUtil::GetMainKey_Sector(SectorId));
    }

private:
    static ResourceService& Resources() { return *Services().Resource; }

    void OnGameSectorInitialized() {
        // Only this listener goes; the one for failures stays, so a failed load also turns the
        // player back.
        Resources().OnInitializedEvent.RemoveAll(this);
        Resources().OnResourceLoadingEvent.Add(this, &Travel::OnGameSectorLoading);
        Resources().Load(ResourceUtil::GetMainKey_Sector(SectorId));
    }

    void OnGameSectorLoading(const ResourceActionLoadEventArgs& args) {
        if (!args.IsCompleted)
            return;
        StopListening();
        Game::Instance().GameSectorChangedEvent.Add(this, &Travel::Finish);
        Game::Instance().ChangeSector(SectorId);
    }

    /// Without the new sector's assets the player stays where they are.
    void TurnBack(const ResourceFailedEventArgs& args) {
        Console::Error(fmt::format("Sector {} could not be opened: {}", SectorId, args.Message));
        // Comes after the log line, which still needs SectorId, and before the load, so that
        // loading the old sector is not taken for a step of the travel.
        Finish();
        Resources().Load(ResourceUtil::GetMainKey_CurrentSector());
    }

    void Finish() {
        StopListening();
        SectorId.clear();
        PanelContainer::Instance().StopTransition();
        // A player who turned back sees what the game raised meanwhile.
        Managers().Popup->ShowNextInQueue();
    }

    void StopListening() {
        Resources().OnInitializedEvent.RemoveAll(this);
        Resources().OnResourceLoadingEvent.RemoveAll(this);
        Resources().OnResourceFailedEvent.RemoveAll(this);
        Game::Instance().GameSectorChangedEvent.RemoveAll(this);
    }
};

} // namespace

void Start(const std::string& sectorId) {
    StateManager::SetLastState(GameState::MainGame);
    Services().Resource->Release(ResourceUtil::GetMainKey_CurrentSector());
    ZLog::Log("==================================================", ZLogName::Sector);
    ZLog::Log(fmt::format("[SectorTransitionProcess: Started] (SetSector: {})", sectorId), ZLogName::Sector);
    // Set before the panel starts, because InitAssets reads the id once the panel covers the
    // screen.
    App().Store<Travel>().SectorId = sectorId;
    PanelContainer::Instance().StartTransition(SectorLoadingPanelData{sectorId});
}

void EntryAnimationCompleted() {
    App().Store<Travel>().InitAssets();
}

bool IsUnderWay() {
    // Empty until the first travel has created the object.
    const Travel* travel = App().FindStore<Travel>();
    return travel && !travel->SectorId.empty();
}

} // namespace vantrel::SectorTransitionProcessor
