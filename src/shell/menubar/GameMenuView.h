#pragma once

#include "engine/core/Event.h"
#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZView.h"
#include "shell/GameMenuId.h"

namespace vantrel {

class ABTutorialStrategySelector;
class GameMenuItem;
class ZToggleGroup;

struct GameMenuModel : ZModel<> {
    GameMenuId CurrentMenuId = GameMenuId::Home;
};

/// The bar at the bottom. It only reports taps, and raises a button when it is told that the menu is shown.
class GameMenuView final : public ZView<GameMenuModel> {
public:
    Event<GameMenuViewBtnClickEventArgs> OnMenuButtonClickedEvent;

    void Bind(Binder& scene) override;

    void SelectMenuButton(GameMenuId menuId);
    void GameMenuShow(GameMenuId menuId);

    bool IsBtnStoreLocked() const { return _isBtnStoreLocked; }
    void SetLockStoreMenu(bool locked);
    void SetLockProductMenu(bool locked);
    void SetLoadingStoreMenu(bool shown);
    void StoreTooltipDisable();
    void ProductTooltipDisable();

    /// The bar is empty while the core tutorial runs.
    void RefreshButtonStates();
    void RefreshButtonLocks();
    /// Unlocks what the tutorial has reached.
    void RefreshTutorial();
    void OnWorkerPurchased() { RefreshButtonLocks(); }

private:
    void OnBegin() override;
    void OnEnd() override;
    void OnRefresh() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

    GameMenuItem& Item(GameMenuId menuId) const { return *_menuItems.at(static_cast<size_t>(menuId)); }
    void SetStoreOpen(bool isOpen);
    void OnProductToggle();
    void OnGalaxyToggle();
    void OnHomeToggle();
    void OnStoreToggle();

    Ref<ZToggleGroup> _btnToggleGroup;
    std::vector<Ref<GameMenuItem>> _menuItems; ///< In the order of GameMenuId.
    Ref<vantrel::Node> _storeLoadingIcon;
    ABTutorialStrategySelector* _abTutorialStrategySelector = nullptr; ///< The application owns it.
    bool _isBtnStoreLocked = false;
};

} // namespace vantrel
