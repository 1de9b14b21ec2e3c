#pragma once

#include "framework/mvc/ZController.h"
#include "world/prestige/PrestigeMenuView.h"

namespace vantrel {

class PrestigeUIController;

/// Lists the sectors' prestige levels. Nothing in the game opens it.
class PrestigeMenuController final : public ZController<PrestigeMenuModel, PrestigeMenuView> {
public:
    Event<GameMenuHideEventArgs> OnPrestigeMenuHideEvent;

private:
    void OnBegin() override;
    void OnEnd() override;
    void InitializeInnerMVCs();
    void DeInitializeInnerMVCs();
    void OnPrestigeMenuHide(const GameMenuHideEventArgs& e);
    void OnPrestigeInfoButtonPressed();

    SharedList<PrestigeUIController> _prestigeUIControllers;
};

} // namespace vantrel
