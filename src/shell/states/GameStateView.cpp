#include "shell/states/GameStateView.h"

#include "engine/scene/Binder.h"
#include "shell/menubar/GameMenuView.h"
#include "shell/scoreboard/ScoreboardControllerView.h"
#include "shell/states/PopupArea.h"
#include "world/planet/GameSectorController.h"

namespace vantrel {

REGISTER_COMPONENT(GameStateView);

void GameStateView::Bind(Binder& scene) {
    scene("GameSectorView", GameSectorView);
    scene("GameMenuView", GameMenuView)("Scoreboard", ScoreboardControllerView)("PopupArea", _popupArea);
    scene("Popups", PopupContainer)("Tooltips", TooltipContainer)("Support", SupportContainer);
    scene("Overlays", OverlayContainer);
}

void GameStateView::OnBegin() {
    Node().SetActive(true);
    _popupArea->Show();
    // TODO(#12): show the click and dimming containers; the latter hears the tutorial's OnDimmingActivateRequestEvent.
}

void GameStateView::OnEnd() {
    Node().SetActive(false);
    _popupArea->Hide();
    // TODO(#12): hide the tutorial, click and dimming containers, and unsubscribe.
    _model = nullptr;
}

void GameStateView::ShowSupportUI() {
    SupportContainer->SetActive(true);
    // TODO(#10): _supportUIView->Begin();
}

void GameStateView::HideSupportUI() {
    SupportContainer->SetActive(false);
    // TODO(#10): _supportUIView->End();
}

} // namespace vantrel
