/*
 * Relays between the menu bar's view and whoever listens to the controller: taps go up as events,
 * and the shown menu comes down as a selection.
 */
#include "shell/menubar/GameMenuController.h"

#include "framework/log/ZEventExtension.h"
#include "shell/menubar/GameMenuView.h"

namespace vantrel {

void GameMenuController::OnBegin() {
    _view->Begin();
    _view->OnMenuButtonClickedEvent.Add(this, &GameMenuController::OnMenuButtonClick);
}

void GameMenuController::OnEnd() {
    // Unhooked before the view ends, so nothing the view does while ending is passed on.
    _view->OnMenuButtonClickedEvent.RemoveAll(this);
    _view->End();
    _model = nullptr;
}

void GameMenuController::OnGameMenuShow(const GameMenuShowEventArgs& e) {
    _view->GameMenuShow(e.MenuId);
}

void GameMenuController::OnMenuButtonClick(const GameMenuViewBtnClickEventArgs& e) {
    ZEventExtension::Raise(OnMenuButtonClickEvent, this, e);
}

} // namespace vantrel
