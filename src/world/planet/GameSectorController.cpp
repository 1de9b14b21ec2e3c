/*
 * Runs one sector by beginning its view and, within it, the controller of the sector's planet,
 * whose space-ship timer resets it passes on as its own event. The view comes first because the
 * planet is created in its container, and at the end the planet goes before the view.
 */
#include "world/planet/GameSectorController.h"

#include "data/line/SectorDbo.h"
#include "engine/scene/Binder.h"
#include "framework/log/ZEventExtension.h"
#include "framework/log/ZLog.h"
#include "shell/MvcFactory.h"
#include "world/planet/PlanetController.h"

namespace vantrel {

REGISTER_COMPONENT(GameSectorView);

namespace {

void Log(std::string_view text) {
    ZLog::Log(text, ZLogName::GameSectorController);
}

} // namespace

void GameSectorView::Bind(Binder& scene) {
    scene("PlanetViewContainer", PlanetViewContainer);
}

void GameSectorView::OnBegin() {
    Node().SetName("GameSectorView");
    Node().SetActive(true);
}

void GameSectorView::OnEnd() {
    _model = nullptr;
    Node().SetActive(false);
}

void GameSectorController::OnBegin() {
    Log("OnBegin");
    _view->Begin();
    Log("InitializeInnerMVCs");
    InitializePlanetMVC();
}

void GameSectorController::OnEnd() {
    Log("OnEnd");
    Log("DeInitializeInnerMVCs");
    DeInitializePlanetMVC();
    _view->End();
    _model = nullptr;
}

void GameSectorController::InitializePlanetMVC() {
    Log("InitializePlanetMVC");
    const MvcFactory& factory = MvcFactory::Instance();
    const auto model = factory.CreateModel<PlanetModel>(_model->Dbo()->PlanetDbo);
    PlanetController =
        &factory.CreateControllerBehaviour<vantrel::PlanetController>("Planet", model, *_view->PlanetViewContainer);
    // Added before Begin, so that a reset raised while the planet starts is passed on too.
    PlanetController->OnResetSpaceShipTimerEvent.Add(this, &GameSectorController::OnResetSpaceShipTimer);
    PlanetController->Begin();
}

void GameSectorController::DeInitializePlanetMVC() {
    Log("DeInitializePlanetMVC");
    // The listener goes first, so a reset raised during End is not passed on. The planet's node is
    // destroyed only after End, and the pointer is then cleared because it would otherwise dangle.
    PlanetController->OnResetSpaceShipTimerEvent.RemoveAll(this);
    PlanetController->End();
    PlanetController->Node().Destroy();
    PlanetController = nullptr;
}

void GameSectorController::OnResetSpaceShipTimer() {
    ZEventExtension::Raise(OnResetSpaceShipTimerEvent, this);
}

} // namespace vantrel
