#pragma once

#include "engine/core/Event.h"
#include "engine/scene/SceneSingleton.h"
#include "framework/lifecycle/ZLayer.h"

#include <string>

namespace vantrel {

class BlockingPopups;

struct GameExitEventArgs {
    bool IsQuit = false; ///< False for a pause.
};

/// The root of the running game, and the only place that ends and begins its two layers: the managers, and the game
/// states above them.
class Game final : public Component, public SceneSingleton<Game> {
public:
    /// After a resume has re-begun the layers.
    Event<> OnGameEnterEvent;
    /// During every pause and quit, before the documents are saved.
    Event<GameExitEventArgs> OnGameExitEvent;
    Event<> GameSectorChangedEvent;
    Event<> GameRestartGameCompletedEvent;
    Event<> GameStateChangedEvent;

    ZLayer& ApplicationLayer() const { return *_applicationLayer; }
    ZLayer& PresentationLayer() const { return *_presentationLayer; }
    bool SectorChangeProcessInProgress() const { return _sectorChangeProcessInProgress; }
    bool RestartGameProcessInProgress() const { return _restartGameProcessInProgress; }
    bool StateChangeProcessInProgress() const { return _stateChangeProcessInProgress; }

    /// The id is taken by value because the documents that hold it are loaded anew.
    void ChangeSector(std::string sectorId);
    /// Begins the game state that the state manager now holds as current.
    void ChangeState();
    /// Starts over from the progress in the cloud.
    void RestartGame();

    Game();
    void Bind(Binder& scene) override;

private:
    void Awake() override { BecomeInstance(); }
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void BeginLayers();
    void ReBeginLayers();
    void EndLayers();
    void EnterGame();
    void ExitGame(bool isQuit);
    Routine SaveRegularly();

    void OnSectorChainReady();
    void OnRestoreRequestsEndLayers();
    void OnRestartChainReady();

    Ref<BlockingPopups> _popups;
    std::unique_ptr<ZLayer> _applicationLayer;
    std::unique_ptr<ZLayer> _presentationLayer;
    bool _allowReBegin = false;
    bool _sectorChangeProcessInProgress = false;
    bool _restartGameProcessInProgress = false;
    bool _stateChangeProcessInProgress = false;
};

} // namespace vantrel
