#pragma once

#include "framework/mvc/ZController.h"
#include "shell/GameMenuId.h"

namespace vantrel {

class GameMenuView;
struct GameMenuModel;

/// Passes the menu bar's taps up, and tells it which menu is shown.
class GameMenuController final : public ZController<GameMenuModel, GameMenuView> {
public:
    Event<GameMenuViewBtnClickEventArgs> OnMenuButtonClickEvent;

    void OnGameMenuShow(const GameMenuShowEventArgs& e);

private:
    void OnBegin() override;
    void OnEnd() override;
    void OnMenuButtonClick(const GameMenuViewBtnClickEventArgs& e);
};

} // namespace vantrel
