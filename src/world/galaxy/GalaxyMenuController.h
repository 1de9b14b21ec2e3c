#pragma once

#include "framework/mvc/ZController.h"
#include "world/galaxy/GalaxyMenuView.h"

namespace vantrel {

class GalaxyMenuSectorItemController;
struct GalaxyMenuSectorItemSelectSectorEventArgs;

/// Builds the map's items anew at every opening, and travels to the sector that the player picks.
class GalaxyMenuController final : public ZController<GalaxyMenuModel, GalaxyMenuView> {
public:
    /// The player wants to leave the menu.
    Event<GameMenuHideEventArgs> OnGalaxyMenuHideEvent;

private:
    void OnBegin() override;
    void OnEnd() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;
    void InitializeInnerMVCs();
    void DeInitializeInnerMVCs();

    void OnGalaxyMenuHide(const GameMenuHideEventArgs& e) { OnGalaxyMenuHideEvent(e); }
    void OnGalaxyMenuSectorItemSelectSector(const GalaxyMenuSectorItemSelectSectorEventArgs& e);

    SharedList<GalaxyMenuSectorItemController> _sectorItemControllerList;
};

} // namespace vantrel
