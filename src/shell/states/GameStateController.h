#pragma once

#include "framework/mvc/ZController.h"
#include "shell/GameMenuId.h"

namespace vantrel {

class GalaxyMenuController;
class GameMenuController;
class GameSectorController;
class GameStateView;
class ProductMenuController;
class ScoreboardControllerView;
class StoreMenuController;
struct GameStateModel;

/// Drives the main screen: the planet, the menu bar, the scoreboard, and which menu lies over the planet.
/// `MainScreen()` reaches it.
class GameStateController final : public ZController<GameStateModel, GameStateView> {
public:
    Event<GameMenuShowEventArgs> OnGameMenuShowEvent;
    Event<GameMenuHideEventArgs> OnGameMenuHideEvent;
    Event<> OnResetSpaceShipTimerEvent;

    Shared<vantrel::GameSectorController> GameSectorController;

    /// Whether the store has not failed and the backend can be asked.
    static bool IsStoreReachable();
    /// Neither ready nor failed.
    static bool IsStoreLoading();

    GameMenuId CurrentMenuId() const { return _currentMenuId; }
    ScoreboardControllerView& Scoreboard() const;

    void ChangeMenu(GameMenuId menuId);
    void ChangeSubMenu(GameMenuId menuId, GameSubMenuId subMenuId);
    void ReBegin();

private:
    void OnBegin() override;
    void OnEnd() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

    void InitializeGameSectorMVC();
    void InitializeGameMenuMVC();
    void InitializeScoreboard();
    void DeInitializeInnerMVCs();

    void ShowMenu(GameMenuId menuId);
    void HideMenu(GameMenuId menuId);
    template <class TController, class TModel, class TView>
    void BeginMenu(Shared<TController>& controller, const Shared<TModel>& model, const Ref<TView>& view,
                   Event<GameMenuHideEventArgs> TController::*hideEvent);
    template <class TController>
    void EndMenu(TController& controller, Event<GameMenuHideEventArgs> TController::*hideEvent);

    void OnMenuButtonClick(const GameMenuViewBtnClickEventArgs& e);
    void OnGameMenuHide(const GameMenuHideEventArgs& e);
    void OnScoreboardCurrencyClick();
    void OnResetSpaceShipTimer();

    Shared<GameMenuController> _gameMenuController;
    // Each is made when its menu first opens.
    Shared<ProductMenuController> _productMenuController;
    Shared<GalaxyMenuController> _galaxyMenuController;
    Shared<StoreMenuController> _storeMenuController;
    GameMenuId _currentMenuId = GameMenuId::Home;
};

} // namespace vantrel
