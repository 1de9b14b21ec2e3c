/*
 * Stands between one sector's view and the galaxy menu, which creates one such controller per
 * sector at each opening and learns of the player's choice through its event.
 */
#pragma once

#include "framework/mvc/ZController.h"
#include "world/galaxy/GalaxyMenuSectorItemView.h"

namespace vantrel {

class GalaxyMenuSectorItemController final : public ZController<GalaxyMenuSectorItemModel, GalaxyMenuSectorItemView> {
public:
    Event<GalaxyMenuSectorItemSelectSectorEventArgs> OnGalaxyMenuSectorItemSelectSectorEvent;

private:
    void OnBegin() override;
    void OnEnd() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;
    void OnSelectSector(const GalaxyMenuSectorItemSelectSectorEventArgs& e);
};

} // namespace vantrel
