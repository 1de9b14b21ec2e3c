/*
 * Builds the mini-game's screen on each begin and tears it down on each end, with the claw machine
 * timers running in between. The controller starts and stops the mini-game itself, while this
 * state supplies the view and the manager containers. The ended controller is kept without a
 * model, which is how a late re-begin recognises it.
 */
#include "shell/states/MiniGameState.h"

#include "engine/scene/Binder.h"
#include "framework/log/ZLog.h"
#include "minigame/clawmachine/MiniGameClawMachineTimerManager.h"
#include "shell/ManagerContainer.h"
#include "shell/MvcFactory.h"
#include "shell/states/MiniGameStateController.h"
#include "shell/states/MiniGameStateView.h"
#include "ui/OverlayManager.h"
#include "ui/PopupManager.h"

namespace vantrel {

REGISTER_COMPONENT(MiniGameState);

namespace {

void Log(std::string_view text) {
    ZLog::Log(text, ZLogName::MiniGameState);
}

} // namespace

void MiniGameState::OnBuild() {
    Log("OnBuild");
}

void MiniGameState::OnBegin() {
    Log("OnBegin");
    ClawMachineTimers().Begin();

    Log("BeginMiniGameState");
    const MvcFactory& factory = MvcFactory::Instance();
    auto& view = factory.CreateView<MiniGameStateView>("MiniGameStateView", Node());
    // Handed over before the assignment below drops this state's hold on the previous controller.
    App().Retire(MiniGameStateController.Pointer());
    MiniGameStateController =
        factory.CreateController<vantrel::MiniGameStateController>(factory.CreateModel<MiniGameStateModel>(), view);

    Log("InitPopupManager");
    // Popups are set up before the controller begins, overlays only after it. Code that runs
    // during the mini-game's begin can therefore use this view's popup container, but must not
    // count on its overlay container.
    Managers().Popup->SetContainer({view.PopupContainer});
    Managers().Popup->Init();
    MiniGameStateController->Begin();

    Log("InitOverlayManager");
    Managers().Overlay->SetContainer(view.OverlayContainer);
    Managers().Overlay->Init();
}

void MiniGameState::OnReBegin() {
    Log("OnReBegin");
    StartRoutine(ReBeginMiniGameState());
}

Routine MiniGameState::ReBeginMiniGameState() {
    // The state can end before the frame does, so the checks follow the wait.
    co_await EndOfFrame();
    Log("ReBeginMiniGameState");
    if (MiniGameStateController && MiniGameStateController->Model())
        MiniGameStateController->ReBegin();
}

void MiniGameState::OnEnd() {
    Log("OnEnd");
    // The controller ends while its view still exists, as its End works on the scoreboard and the
    // view; the node is destroyed last.
    MiniGameStateController->End();
    ClawMachineTimers().RemoveEvents();
    Log("DestroyView -> MiniGameStateView)");
    MiniGameStateController->View()->Node().Destroy();
}

} // namespace vantrel
