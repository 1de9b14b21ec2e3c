/*
 * Builds the main screen on each begin and tears it down on each end. OnBegin creates the view and
 * the controller, points the popup, overlay and tooltip managers at the new view's nodes, and then
 * starts the controller. OnEnd destroys the view but keeps the controller, so later code has to
 * look at the controller's model to tell whether it is still running.
 */
#include "shell/states/MainGameState.h"

#include "economy/research/ResearchProductManager.h"
#include "engine/scene/Binder.h"
#include "framework/log/ZEventExtension.h"
#include "framework/log/ZLog.h"
#include "monetization/offers/OfferManager.h"
#include "shell/ManagerContainer.h"
#include "shell/MvcFactory.h"
#include "shell/states/GameStateController.h"
#include "shell/states/GameStateView.h"
#include "ui/OverlayManager.h"
#include "ui/PopupManager.h"
#include "ui/TooltipManager.h"

namespace vantrel {

REGISTER_COMPONENT(MainGameState);

namespace {

void Log(std::string_view text) {
    ZLog::Log(text, ZLogName::MainGameState);
}

} // namespace

// After the state has ended, the kept controller still answers with its last menu.
GameMenuId MainGameState::GetCurrentGameMenuId() const {
    return GameStateController ? GameStateController->CurrentMenuId() : GameMenuId::Store;
}

void MainGameState::OnBuild() {
    Log("Build");
}

void MainGameState::OnBegin() {
    Log("Begin");
    Log("BeginGameState");
    const MvcFactory& factory = MvcFactory::Instance();
    auto& view = factory.CreateView<GameStateView>("GameStateView", Node());
    // The previous controller, empty on the first begin, is handed over before the field is
    // overwritten, because this state holds it no longer afterwards.
    App().Retire(GameStateController.Pointer());
    GameStateController =
        factory.CreateController<vantrel::GameStateController>(factory.CreateModel<GameStateModel>(), view);
    // The managers get their containers before the controller begins, so a popup opened during its
    // begin lands in the new view.
    InitManagers(view);
    GameStateController->Begin();
    AddEvents();
}

// Has to run on every begin: OnEnd destroyed the old view and with it the nodes the managers were
// given before. Each container is set before its manager's Init.
void MainGameState::InitManagers(const GameStateView& view) const {
    Log("InitPopupManager");
    Managers().Popup->SetContainer({view.PopupContainer});
    Managers().Popup->Init();

    Log("InitOverlayManager");
    Managers().Overlay->SetContainer(view.OverlayContainer);
    Managers().Overlay->Init();

    Log("InitToolTipManager");
    Managers().Tooltip->SetContainer(view.TooltipContainer);
    Managers().Tooltip->Init();

    ZLog::Log("InitResearchManager", ZLogName::GameStateContainer);
    Managers().Research->Init();

    ZLog::Log("InitOfferManager", ZLogName::GameStateContainer);
    Managers().Offer->Init();
}

void MainGameState::OnReBegin() {
    Log("ReBegin");
    StartRoutine(ReBeginGameState());
}

Routine MainGameState::ReBeginGameState() {
    // The state may end during this wait, so the controller is tested afterwards and not in
    // OnReBegin.
    co_await EndOfFrame();
    Log("ReBeginGameState");
    // An ended controller has no model.
    if (GameStateController && GameStateController->Model())
        GameStateController->ReBegin();
}

void MainGameState::OnEnd() {
    Log("End");
    RemoveEvents();
    GameStateController->End();
    Log("DestroyView -> GameStateView)");
    // The view is still reached through the controller, so this must follow End and precede any
    // replacement of the controller.
    GameStateController->View()->Node().Destroy();
}

void MainGameState::OnAddEvents() {
    GameStateController->OnResetSpaceShipTimerEvent.Add(this, &MainGameState::OnResetSpaceShipTimer);
}

void MainGameState::OnRemoveEvents() {
    GameStateController->OnResetSpaceShipTimerEvent.RemoveAll(this);
}

// Passes the controller's event on as the state's own, so subscribers need not follow the
// controller as it is replaced at each begin.
void MainGameState::OnResetSpaceShipTimer() {
    ZEventExtension::Raise(OnResetSpaceShipTimerEvent, this);
}

} // namespace vantrel
