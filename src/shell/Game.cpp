#include "shell/Game.h"

#include "backend/ServiceContainer.h"
#include "backend/cloudsave/PlayFabDataTransferModule.h"
#include "backend/cloudsave/PlayFabRestoreDataModule.h"
#include "backend/service/PlayFabService.h"
#include "data/RepositoryManager.h"
#include "economy/states/StateManager.h"
#include "engine/scene/Binder.h"
#include "framework/log/ZEventExtension.h"
#include "framework/log/ZLog.h"
#include "framework/timer/TimerContainer.h"
#include "services/abtesting/ABTestingService.h"
#include "services/analytics/AnalyticService.h"
#include "services/notifications/MobileNotificationService.h"
#include "shell/GameExit.h"
#include "shell/Layers.h"
#include "shell/ManagerContainer.h"
#include "shell/loading/BlockingPopups.h"
#include "shell/startup/RestartGameInitializerManager.h"
#include "shell/startup/SectorInitializerManager.h"

namespace vantrel {
namespace {

/// The most play that a crash can cost.
constexpr double SAVE_INTERVAL_SECONDS = 30;

void Log(std::string_view text) {
    ZLog::Log(text, ZLogName::Game);
}

/// Between an end of the layers and their next begin the documents are saved already, and may be half replaced.
bool AreLayersBegun() {
    return Managers().IsAllManagersReady();
}

} // namespace

REGISTER_COMPONENT(Game);

Game::Game()
    : _applicationLayer(ZLayerFactory::CreateLayer<vantrel::ApplicationLayer>()),
      _presentationLayer(ZLayerFactory::CreateLayer<vantrel::PresentationLayer>()) {}

void Game::Bind(Binder& scene) {
    scene("../BlockingPopups", _popups);
}

void Game::Start() {
    Log("CreateLayers");
    SectorInitializerManager& sectorChain = SectorInitializerManager::Instance();
    sectorChain.OnReadyEvent.Add(this, &Game::OnSectorChainReady);
    sectorChain.OnFailEvent.Add(_popups.Get(), &BlockingPopups::ShowFailure);
    RestartGameInitializerManager& restartChain = RestartGameInitializerManager::Instance();
    restartChain.OnReadyEvent.Add(this, &Game::OnRestartChainReady);
    restartChain.OnFailEvent.Add(_popups.Get(), &BlockingPopups::ShowFailure);
    Services().PlayFab->RestoreDataModule->OnRestoreDataModuleRequestEndLayers.Add(this,
                                                                                   &Game::OnRestoreRequestsEndLayers);
    StartRoutine(SaveRegularly());

    // Wherever the player left the game, it opens on the planet.
    StateManager::SetState(GameState::MainGame);
    StateManager::SetLastState(GameState::MainGame);
    BeginLayers();
}

void Game::BeginLayers() {
    _allowReBegin = true;
    Log("BeginLayers");
    _applicationLayer->Begin();
    _presentationLayer->Begin();
    // Once the frame that began them is over: what opens then opens over the screen as it has settled.
    App().Post(Callback(this, [] {
        if (AreLayersBegun())
            Services().OnPlayingEvent();
    }));
}

void Game::ReBeginLayers() {
    Log("ReBeginLayers");
    _applicationLayer->ReBegin();
    _presentationLayer->ReBegin();
}

void Game::EndLayers() {
    Log("EndLayers");
    TimerContainer::Instance().End();
    _presentationLayer->End();
    _applicationLayer->End();
}

void Game::OnApplicationPause(bool paused) {
    Log(fmt::format("OnApplicationPause: {}", paused));
    if (paused)
        ExitGame(false);
    else
        EnterGame();
}

void Game::OnApplicationQuit() {
    Log("OnApplicationQuit");
    ExitGame(true);
}

void Game::EnterGame() {
    Log("InitNotifications");
    // A restart's start begins them once it has loaded the documents again, which they read.
    if (Repositories().CheckIsReady())
        Services().MobileNotification->Begin();
    if (!_allowReBegin)
        return;
    ReBeginLayers();
    if (Repositories().Ready)
        Analytics().Firebase->ResumeSession();
    OnGameEnterEvent();
}

// Whatever throws on the way, the documents are saved.
void Game::ExitGame(bool isQuit) {
    Log("ExitGame");
    const bool isPlaying = AreLayersBegun();
    if (isPlaying) {
        Guarded(GameExit::SettleIdleCash);
        Guarded(GameExit::CountExit);
    }
    Guarded([] { Services().ABTesting->End(); });
    if (isPlaying)
        Guarded(GameExit::RequestPendingRewards);
    Guarded([&] { OnGameExitEvent({.IsQuit = isQuit}); });
    Guarded(GameExit::SendNotifications);
    if (isPlaying)
        GameExit::SaveAtExit(isQuit);
    // No later frame uploads what has changed since the last upload, so another device would miss it: at a pause,
    // the player may well go on on another.
    if (isPlaying)
        Guarded([&] {
            PlayFabDataTransferModule& cloud = *Services().PlayFab->DataTransferModule;
            isQuit ? cloud.SendChangesAtQuit() : cloud.SendChangesAtPause();
        });

    GameExit::ReportNotifications();
    if (!Repositories().Ready)
        return;
    if (isQuit)
        Analytics().Firebase->CloseSession();
    else
        Analytics().Firebase->PauseSession();
}

Routine Game::SaveRegularly() {
    for (;;) {
        co_await Seconds(SAVE_INTERVAL_SECONDS);
        if (AreLayersBegun())
            Guarded(GameExit::SaveInCaseOfCrash);
    }
}

void Game::ChangeSector(std::string sectorId) {
    Log("ChangeSector: " + sectorId);
    _sectorChangeProcessInProgress = true;
    EndLayers();
    _allowReBegin = false;
    SectorInitializerManager::Instance().ChangeSector(sectorId);
}

void Game::OnSectorChainReady() {
    BeginLayers();
    ZEventExtension::Raise(GameSectorChangedEvent, this);
    _sectorChangeProcessInProgress = false;
    _popups->TellOfDamagedDocuments();
}

void Game::ChangeState() {
    Log("ChangeState");
    _stateChangeProcessInProgress = true;
    EndLayers();
    BeginLayers();
    _stateChangeProcessInProgress = false;
    ZEventExtension::Raise(GameStateChangedEvent, this);
}

void Game::RestartGame() {
    _allowReBegin = false;
    _restartGameProcessInProgress = true;
    Services().PlayFab->RestoreDataModule->RestoreDataTransitionStart();
}

void Game::OnRestoreRequestsEndLayers() {
    StateManager::SetLastState(GameState::MainGame);
    EndLayers();
}

void Game::OnRestartChainReady() {
    BeginLayers();
    ZEventExtension::Raise(GameRestartGameCompletedEvent, this);
    _restartGameProcessInProgress = false;
    _popups->TellOfDamagedDocuments();
}

} // namespace vantrel
