#pragma once

#include "framework/mvc/ZController.h"
#include "world/hud/PlanetMenuView.h"

namespace vantrel {

class SectorPlanetController;

/// The head-up menu over the planet, and the planet's icon within it.
class PlanetMenuController final : public ZController<PlanetMenuModel, PlanetMenuView> {
private:
    void OnBegin() override;
    void OnEnd() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

    void InitSectorPlanetMVC();

    Shared<SectorPlanetController> _sectorPlanetController;
};

} // namespace vantrel
