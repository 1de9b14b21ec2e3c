/*
 * Starts and stops the chosen mini-game together with its scoreboard and view. The manager holds
 * the mini-game, so the calls after OnBegin reach it through CurrentMiniGame. On the way in the
 * mini-game begins last, and on the way out it ends first, so the scoreboard and the popup area
 * are there for as long as it runs.
 */
#include "shell/states/MiniGameStateController.h"

#include "data/RepositoryManager.h"
#include "data/line/SectorRepository.h"
#include "framework/log/ZLog.h"
#include "minigame/MiniGameManager.h"
#include "minigame/framework/ZMiniGame.h"
#include "shell/ManagerContainer.h"
#include "shell/MvcFactory.h"
#include "shell/scoreboard/MiniGameScoreboardControllerView.h"
#include "shell/states/MiniGameStateView.h"

namespace vantrel {

namespace {

void Log(std::string_view text) {
    ZLog::Log(text, ZLogName::MiniGameStateController);
}

} // namespace

MiniGameScoreboardControllerView& MiniGameStateController::Scoreboard() const {
    return *_view->MiniGameScoreboardControllerView;
}

void MiniGameStateController::OnBegin() {
    Log("OnBegin");
    Log("InitializeMiniGame");
    MiniGameManager& manager = *Managers().MiniGame;
    // Must come first, since the lines below work on whatever CurrentMiniGame returns.
    manager.SetMiniGame(manager.GetMiniGame(MiniGameManager::CurrentMiniGameId()));
    manager.CurrentMiniGame()->SetParent(_view->Node());

    Log("InitializeScoreboard");
    Scoreboard().SetModel(MvcFactory::Instance().CreateModel<ScoreboardModel>(Repositories().Sector->CurrentSector()));
    Scoreboard().Begin();
    _view->Begin();
    manager.CurrentMiniGame()->Begin();
}

// Restarts the mini-game alone; the scoreboard and the view carry on as they are. Needs a
// mini-game set by OnBegin.
void MiniGameStateController::ReBegin() {
    Managers().MiniGame->CurrentMiniGame()->ReBegin();
}

void MiniGameStateController::OnEnd() {
    Log("OnEnd");
    Log("InitializeMiniGame");
    Managers().MiniGame->CurrentMiniGame()->End();
    Log("InitializeScoreboard");
    Scoreboard().End();
    _view->End();
    // MiniGameState tests the model before a delayed re-begin, so clearing it stops a restart
    // after the end.
    _model = nullptr;
}

} // namespace vantrel
