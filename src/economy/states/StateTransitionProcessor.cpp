#include "economy/states/StateTransitionProcessor.h"

#include "economy/states/StateManager.h"
#include "framework/log/ZLog.h"
#include "shell/Game.h"
#include "shell/loading/PanelContainer.h"

namespace vantrel::StateTransitionProcessor {
namespace {

/// Listens for the end of the switch, which the managers that began it do not live to see.
struct Listener : Object {
    void OnGameStateChanged() {
        Game::Instance().GameStateChangedEvent.RemoveAll(this);
        PanelContainer::Instance().StopTransition();
    }
};

} // namespace

void Start(GameState state) {
    StateManager::SetState(state);
    ZLog::Log(std::string(50, '='), ZLogName::State);
    ZLog::Log(fmt::format("[StateTransitionProcess: Started] (SetState: {})", state), ZLogName::State);

    auto& listener = App().Store<Listener>();
    Game::Instance().GameStateChangedEvent.RemoveAll(&listener);
    Game::Instance().GameStateChangedEvent.Add(&listener, &Listener::OnGameStateChanged);
    PanelContainer::Instance().StartTransition(StateLoadingPanelData{state});
}

void EntryAnimationCompleted() {
    Game::Instance().ChangeState();
}

} // namespace vantrel::StateTransitionProcessor
