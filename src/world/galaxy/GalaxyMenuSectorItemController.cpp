/*
 * Links one sector item's view to the galaxy menu: it begins and ends the view along with itself,
 * and raises the view's selection event again as its own, so that the menu subscribes to
 * controllers and not to views.
 */
#include "world/galaxy/GalaxyMenuSectorItemController.h"

#include "framework/log/ZEventExtension.h"

namespace vantrel {

void GalaxyMenuSectorItemController::OnBegin() {
    _view->Begin();
    AddEvents();
}

void GalaxyMenuSectorItemController::OnEnd() {
    RemoveEvents();
    _view->End();
    _model = nullptr;
}

void GalaxyMenuSectorItemController::OnAddEvents() {
    _view->OnGalaxyMenuSectorItemSelectSectorEvent.Add(this, &GalaxyMenuSectorItemController::OnSelectSector);
}

void GalaxyMenuSectorItemController::OnRemoveEvents() {
    _view->OnGalaxyMenuSectorItemSelectSectorEvent.RemoveAll(this);
}

void GalaxyMenuSectorItemController::OnSelectSector(const GalaxyMenuSectorItemSelectSectorEventArgs& e) {
    ZEventExtension::Raise(OnGalaxyMenuSectorItemSelectSectorEvent, this, e);
}

} // namespace vantrel
