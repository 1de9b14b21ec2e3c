#include "shell/states/MiniGameStateController.h"

#include "data/RepositoryManager.h"
#include "data/line/SectorRepository.h"
#include "framework/log/ZLog.h"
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
    // TODO(#13): make the mini-game of the stored id the manager's current one, with _view's node as its parent.

    Log("InitializeScoreboard");
    Scoreboard().SetModel(MvcFactory::Instance().CreateModel<ScoreboardModel>(Repositories().Sector->CurrentSector()));
    Scoreboard().Begin();
    _view->Begin();
    // TODO(#13): begin the current mini-game.
}

void MiniGameStateController::ReBegin() {
    // TODO(#13): re-begin the current mini-game.
}

void MiniGameStateController::OnEnd() {
    Log("OnEnd");
    Log("InitializeMiniGame");
    // TODO(#13): end the current mini-game.
    Log("InitializeScoreboard");
    Scoreboard().End();
    _view->End();
    _model = nullptr;
}

} // namespace vantrel
