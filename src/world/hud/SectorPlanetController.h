/*
 * Begins and ends the planet icon's view along with itself, and lets its model go last.
 */
#pragma once

#include "framework/mvc/ZController.h"
#include "world/hud/SectorPlanetView.h"

namespace vantrel {

class SectorPlanetController final : public ZController<SectorPlanetModel, SectorPlanetView> {
private:
    void OnBegin() override { _view->Begin(); }
    void OnEnd() override {
        _view->End();
        _model = {};
    }
};

} // namespace vantrel
