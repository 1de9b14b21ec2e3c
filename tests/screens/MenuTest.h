#pragma once

#include "engine/render/Text.h"
#include "shell/states/GameStateController.h"
#include "shell/states/StateContainer.h"
#include "support/game/GameTest.h"
#include "ui/PopupManager.h"

namespace vantrel {

/// The real game, for the menus and the popups that they open.
class MenuTest : public GameTest {
protected:
    static bool IsShown(std::string_view name) { return App().Scene().Find(name) != nullptr; }
    static bool IsOpen(PopupName name) { return Managers().Popup->IsPopupOpen(name); }
    static std::string TextOf(std::string_view name) { return Find(name).GetComponent<Text>()->Value(); }

    /// Taps, and waits for the button's bounce, the backend's answer and a popup's entrance.
    void Press(std::string_view name) {
        Tap(name);
        RunFor(0.5);
    }

    /// Not by the menu bar, which may put an advertisement first.
    void OpenMenu(GameMenuId menuId) {
        MainScreen().ChangeMenu(menuId);
        RunFrames(2);
    }
};

} // namespace vantrel
