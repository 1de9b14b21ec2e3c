/*
 * Binds the mini-game screen's layers by node name and lets the popup area follow popups only
 * between begin and end.
 */
#include "shell/states/MiniGameStateView.h"

#include "engine/scene/Binder.h"
#include "shell/scoreboard/MiniGameScoreboardControllerView.h"
#include "shell/states/PopupArea.h"

namespace vantrel {

REGISTER_COMPONENT(MiniGameStateView);

void MiniGameStateView::Bind(Binder& scene) {
    scene("Scoreboard", MiniGameScoreboardControllerView)("MainCanvasSafeArea", MainCanvasSafeArea);
    scene("PopupArea", _popupArea)("Popups", PopupContainer)("Overlays", OverlayContainer);
}

void MiniGameStateView::OnBegin() {
    _popupArea->Show();
}

void MiniGameStateView::OnEnd() {
    // The popup area is hidden explicitly, which drops its subscriptions to the popup manager.
    _popupArea->Hide();
    Node().SetActive(false);
}

} // namespace vantrel
