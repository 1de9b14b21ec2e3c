/*
 * Finds the layers of the main screen by node name and switches them on and off together. Bind has
 * to fill the references before OnBegin or OnEnd runs, since both use them unchecked. While the
 * view runs, dimming requests raised by the tutorial layer go straight to the dimming layer
 * through an event that OnBegin connects and OnEnd disconnects.
 */
#include "shell/states/GameStateView.h"

#include "engine/scene/Binder.h"
#include "monetization/store/menu/StoreMenuView.h"
#include "shell/menubar/GameMenuView.h"
#include "shell/scoreboard/ScoreboardControllerView.h"
#include "shell/states/PopupArea.h"
#include "tutorial/overlay/ClickUIContainer.h"
#include "tutorial/overlay/DimmingUIContainer.h"
#include "tutorial/overlay/TutorialUIContainer.h"
#include "ui/support/SupportUIView.h"
#include "world/galaxy/GalaxyMenuView.h"
#include "world/planet/GameSectorController.h"
#include "world/productmenu/ProductMenuView.h"

namespace vantrel {

REGISTER_COMPONENT(GameStateView);

// The strings must match the node names in the scene; renaming a node means changing it here too.
void GameStateView::Bind(Binder& scene) {
    scene("GameSectorView", GameSectorView);
    scene("ProductMenu", ProductMenuView)("GalaxyMenu", GalaxyMenuView);
    scene("GameMenuView", GameMenuView)("Scoreboard", ScoreboardControllerView)("PopupArea", _popupArea);
    scene("Popups", PopupContainer)("Tooltips", TooltipContainer)("Support", SupportContainer);
    scene("Overlays", OverlayContainer)("SupportUIView", _supportUIView)("StoreMenu", StoreMenuView);
    scene("TutorialUIContainer", TutorialUIContainer)("DimmingUIContainer", _dimmingUIContainer);
    scene("ClickUIContainer", _clickUIContainer);
}

void GameStateView::OnBegin() {
    Node().SetActive(true);
    _popupArea->Show();
    _clickUIContainer->Show();
    _dimmingUIContainer->Show();
    // The dimming layer is the subscriber, so OnEnd has to remove it by that same pointer.
    TutorialUIContainer->OnDimmingActivateRequestEvent.Add(_dimmingUIContainer.Get(),
                                                           &DimmingUIContainer::OnDimmingActivateRequest);
}

void GameStateView::OnEnd() {
    Node().SetActive(false);
    _popupArea->Hide();
    // Disconnected before the tutorial layer is hidden, so a request raised while hiding no longer
    // reaches the dimming layer.
    TutorialUIContainer->OnDimmingActivateRequestEvent.RemoveAll(_dimmingUIContainer.Get());
    TutorialUIContainer->Hide();
    _clickUIContainer->Hide();
    _dimmingUIContainer->Hide();
    _model = nullptr;
}

void GameStateView::ShowSupportUI() {
    // The container is made active first, so the support view begins under an active node.
    SupportContainer->SetActive(true);
    _supportUIView->Begin();
}

void GameStateView::HideSupportUI() {
    SupportContainer->SetActive(false);
    _supportUIView->End();
}

} // namespace vantrel
