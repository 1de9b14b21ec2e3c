/*
 * Runs the menu bar: which button is selected, which are locked, and what a tap sets off. A tap is
 * logged, sounded and raised as an event; the highlight moves only when GameMenuShow is called.
 * Locks come from the player's progress or from an A/B strategy, and are worked out again as the
 * tutorial moves on. OnBegin has to choose the strategy before the first refresh and before events
 * are added, since both consult it.
 */
#include "shell/menubar/GameMenuView.h"

#include "data/Config.h"
#include "data/line/FactoryDataHelper.h"
#include "data/player/GameFeatureRepository.h"
#include "data/tutorial/TutorialActionData.h"
#include "economy/player/AnalyticHelper.h"
#include "economy/progress/GameFeatureManager.h"
#include "engine/scene/Binder.h"
#include "framework/log/ZEventExtension.h"
#include "framework/widgets/ZToggleButton.h"
#include "framework/widgets/ZToggleGroup.h"
#include "monetization/store/StoreManager.h"
#include "services/abtesting/ABStrategySelectors.h"
#include "services/analytics/AnalyticService.h"
#include "shell/AudioManager.h"
#include "shell/ManagerContainer.h"
#include "shell/menubar/GameMenuItem.h"
#include "shell/states/GameStateController.h"
#include "tutorial/TutorialHelper.h"
#include "tutorial/TutorialManager.h"
#include "ui/PopupManager.h"
#include "ui/tooltips/TooltipInvokerComponent.h"

namespace vantrel {

REGISTER_COMPONENT(GameMenuView);

using enum GameMenuId;

namespace {

// A part counts from the moment it is in progress, so a menu is already open while its own
// tutorial runs.
bool HasReached(TutorialPartId part) {
    return TutorialHelper::IsPartInProgress(part) || TutorialHelper::IsPartComplete(part);
}

} // namespace

void GameMenuView::Bind(Binder& scene) {
    scene("Items", _btnToggleGroup)("Items", _menuItems)("StoreLoadingIcon", _storeLoadingIcon);
}

void GameMenuView::OnBegin() {
    Node().SetActive(true);
    SelectMenuButton(Home);
    _abTutorialStrategySelector = &ABStrategySelectorFactory::Create<ABTutorialStrategySelector>();
    // Only these two items get a tooltip that explains their lock, and OnEnd ends the same two.
    for (const auto& [menuId, info] : {std::pair(Product, "You need to complete\nStore Tutorial."),
                                       std::pair(Store, "You need to unlock\nWorker 2.")}) {
        Item(menuId).TooltipInvoker->Begin();
        Item(menuId).TooltipInvoker->SetData({.Info = info, .Orientation = ZTooltipOrientation::Top});
    }
    Refresh();
    AddEvents();
}

void GameMenuView::OnEnd() {
    RemoveEvents();
    Item(Product).TooltipInvoker->End();
    Item(Store).TooltipInvoker->End();
    Node().SetActive(false);
    _model = nullptr;
}

// The tutorial comes last because it may override the locks: while it is active, the store follows
// the Store part instead of the worker, and reaching the Product part opens the product menu.
void GameMenuView::OnRefresh() {
    RefreshButtonStates();
    RefreshButtonLocks();
    RefreshTutorial();
}

void GameMenuView::OnAddEvents() {
    Item(Product).Btn->ZToggleEvent.Add(this, &GameMenuView::OnProductToggle);
    Item(Galaxy).Btn->ZToggleEvent.Add(this, &GameMenuView::OnGalaxyToggle);
    Item(Home).Btn->ZToggleEvent.Add(this, &GameMenuView::OnHomeToggle);
    Item(Store).Btn->ZToggleEvent.Add(this, &GameMenuView::OnStoreToggle);
    // Added ahead of the strategy check, so a failed store start clears the loading icon in either
    // case.
    Managers().Store->OnStoreManagerInitializeFailEvent.Add(this, [this] { SetLoadingStoreMenu(false); });
    if (_abTutorialStrategySelector->HasStrategy()) {
        // A strategy adds its own events in place of the tutorial and store ones below.
        _abTutorialStrategySelector->AddEvents(*this);
        return;
    }
    TutorialManager& tutorial = *Managers().Tutorial;
    tutorial.OnTutorialInitializationCompletedEvent.Add(this, &GameMenuView::RefreshTutorial);
    tutorial.OnTutorialPartCompleteEvent.Add(this, &GameMenuView::OnRefresh);
    tutorial.OnTutorialStepStartEvent.Add(this, &GameMenuView::RefreshTutorial);
    tutorial.OnTutorialStepCompleteEvent.Add(this, &GameMenuView::RefreshTutorial);
    Managers().Store->OnStoreManagerInitializeSuccessEvent.Add(this, &GameMenuView::RefreshButtonLocks);
}

void GameMenuView::OnRemoveEvents() {
    for (const Ref<GameMenuItem>& item : _menuItems)
        item->Btn->ZToggleEvent.RemoveAll(this);
    // Called without asking HasStrategy, so it has to work when there is no strategy too. The
    // removals after it likewise run in both cases, whichever events were added.
    _abTutorialStrategySelector->RemoveEvents(*this);
    TutorialManager& tutorial = *Managers().Tutorial;
    tutorial.OnTutorialInitializationCompletedEvent.RemoveAll(this);
    tutorial.OnTutorialPartCompleteEvent.RemoveAll(this);
    tutorial.OnTutorialStepStartEvent.RemoveAll(this);
    tutorial.OnTutorialStepCompleteEvent.RemoveAll(this);
    Managers().Store->OnStoreManagerInitializeSuccessEvent.RemoveAll(this);
    Managers().Store->OnStoreManagerInitializeFailEvent.RemoveAll(this);
}

void GameMenuView::SelectMenuButton(GameMenuId menuId) {
    for (const Ref<GameMenuItem>& item : _menuItems)
        item->UnSelect();
    // The selection can also be shown without a model, in which case only the record of the
    // current menu is skipped.
    if (_model)
        _model->CurrentMenuId = menuId;
    // Menus numbered above Galaxy have no button on the bar. They are still recorded as current,
    // but leave every item unselected. A new menu with a button must therefore not be numbered
    // above Galaxy.
    if (menuId > Galaxy)
        return;
    _btnToggleGroup->SetSelectedToggle(Item(menuId).Btn, true);
    Item(menuId).Select();
}

void GameMenuView::GameMenuShow(GameMenuId menuId) {
    SelectMenuButton(menuId);
    RefreshTutorial();
}

void GameMenuView::SetLockStoreMenu(bool locked) {
    // Kept for RefreshTutorial, which retires the store's tooltip only once the store is open.
    _isBtnStoreLocked = locked;
    Item(Store).SetLocked(locked);
}

void GameMenuView::SetLockProductMenu(bool locked) {
    Item(Product).SetLocked(locked);
}

void GameMenuView::SetLoadingStoreMenu(bool shown) {
    _storeLoadingIcon->SetActive(shown);
}

void GameMenuView::SetStoreOpen(bool isOpen) {
    SetLockStoreMenu(!isOpen);
    // The loading icon appears only over an open store, so a locked one shows just its lock.
    SetLoadingStoreMenu(isOpen && GameStateController::IsStoreLoading());
}

void GameMenuView::StoreTooltipDisable() {
    Item(Store).RetireTooltip();
}

void GameMenuView::ProductTooltipDisable() {
    Item(Product).RetireTooltip();
}

void GameMenuView::RefreshButtonStates() {
    // The whole bar is empty while the Core part of the tutorial is active.
    for (const Ref<GameMenuItem>& item : _menuItems)
        item->Node().SetActive(!TutorialHelper::IsPartActive(TutorialPartId::Core));
}

void GameMenuView::RefreshButtonLocks() {
    if (FeatureConfig::TUTORIAL_FULL_UNLOCK_ENABLED)
        return;
    // A strategy replaces both of the rules below.
    if (_abTutorialStrategySelector->HasStrategy()) {
        _abTutorialStrategySelector->RefreshButtonLocks(*this);
        return;
    }
    // The feature's data names a sector and a worker, and the store opens once that worker is
    // unlocked. The product menu waits for the whole Store part to be complete.
    const Shared<GameFeatureDbo> store = Managers().GameFeature->GetGameFeatureDbo(GameFeatureName::Store);
    SetStoreOpen(FactoryDataHelper::HasUnlockedWorker(store->SectorId, store->WorkerIndex));
    SetLockProductMenu(!TutorialHelper::IsPartComplete(TutorialPartId::Store));
}

void GameMenuView::RefreshTutorial() {
    // With no tutorial active, the tooltips are retired and the locks stay as RefreshButtonLocks
    // left them.
    if (!TutorialHelper::IsActive()) {
        StoreTooltipDisable();
        ProductTooltipDisable();
        return;
    }
    SetStoreOpen(HasReached(TutorialPartId::Store));
    if (!_isBtnStoreLocked)
        StoreTooltipDisable();
    // This only ever unlocks the product menu; before the part is reached, the lock set elsewhere
    // stands.
    if (HasReached(TutorialPartId::Product)) {
        SetLockProductMenu(false);
        ProductTooltipDisable();
    }
}

void GameMenuView::OnProductToggle() {
    Analytics().Firebase->ProductScreenOpen();
    Managers().Audio->PlayCommonButtonAudio();
    ZEventExtension::Raise(OnMenuButtonClickedEvent, this, {.MenuId = Product});
}

void GameMenuView::OnGalaxyToggle() {
    Analytics().Firebase->GalaxyScreenOpen();
    Managers().Audio->PlayCommonButtonAudio();
    OnMenuButtonClickedEvent({.MenuId = Galaxy});
}

void GameMenuView::OnHomeToggle() {
    Analytics().Firebase->ScreenMainOpen();
    Managers().Audio->PlayCommonButtonAudio();
    // Going home is what step 7 of the Product part waits for. It is checked before
    // InvokeStepAction, which may move the tutorial on so that the step is no longer in progress.
    if (TutorialHelper::IsStepInProgress(TutorialPartId::Product, 7)) {
        Analytics().SendEvent(
            TutorialProductV2AnalyticEvent{.NameParam = ZAnalyticEventNameParam::TutorialProductV2HomeScreenOpen});
        Analytics().Firebase->TutorialStepComplete({.PartId = "Product", .StepId = "7", .StepName = "HomeScreenOpen"});
    }
    // The tutorial hears of the tap before the listeners that change the menu.
    Managers().Tutorial->InvokeStepAction(TutorialActionDataMenuShow(Home));
    OnMenuButtonClickedEvent({.MenuId = Home});
}

void GameMenuView::OnStoreToggle() {
    const bool isReachable = GameStateController::IsStoreReachable();
    if (!isReachable)
        PopupManager::ShowDefault(PopupName::NoInternetPopup);
    // An unreachable store brings up the popup, while one that is still loading is refused without
    // a message. Neither is logged, sounded or raised as an event.
    if (!isReachable || GameStateController::IsStoreLoading()) {
        // No menu change follows, so the toggle is switched off again rather than left looking
        // selected.
        Item(Store).Btn->SetSelected(false, false);
        return;
    }
    Analytics().SendEvent(StoreScreenOpenAnalyticEvent{.ScreenType = AnalyticHelper::ScreenType()});
    Managers().Audio->PlayCommonButtonAudio();
    OnMenuButtonClickedEvent({.MenuId = Store});
}

} // namespace vantrel
