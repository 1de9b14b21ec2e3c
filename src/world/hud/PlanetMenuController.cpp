/*
 * Runs the head-up menu together with the planet icon nested in it: it begins the menu's view,
 * builds the icon's controller on that view's own SectorPlanetView, then listens to the tutorial.
 * Ending undoes this in reverse, with the model let go last.
 */
#include "world/hud/PlanetMenuController.h"

#include "data/tutorial/TutorialActionData.h"
#include "shell/ManagerContainer.h"
#include "shell/MvcFactory.h"
#include "tutorial/TutorialManager.h"
#include "world/hud/SectorPlanetController.h"

namespace vantrel {

void PlanetMenuController::OnBegin() {
    _view->Begin();
    InitSectorPlanetMVC();
    AddEvents();
}

void PlanetMenuController::OnEnd() {
    RemoveEvents();
    _sectorPlanetController->End();
    _view->End();
    _model = {};
}

void PlanetMenuController::OnAddEvents() {
    // A part that waits for nothing in particular starts as soon as another has ended.
    Managers().Tutorial->OnTutorialPartCompleteEvent.Add(
        this, [] { Managers().Tutorial->InvokePartAction(TutorialActionDataDefault{}); });
}

void PlanetMenuController::OnRemoveEvents() {
    Managers().Tutorial->OnTutorialPartCompleteEvent.RemoveAll(this);
}

void PlanetMenuController::InitSectorPlanetMVC() {
    const MvcFactory& factory = MvcFactory::Instance();
    // The icon's model is built on the menu's own record, so both work on the same planet.
    _sectorPlanetController = factory.CreateController<SectorPlanetController>(
        factory.CreateModel<SectorPlanetModel>(_model->Dbo()), _view->SectorPlanetView);
    _sectorPlanetController->Begin();
}

} // namespace vantrel
