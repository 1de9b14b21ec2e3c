/*
 * Runs the main game screen: it builds the sector, menu bar and scoreboard parts, and switches
 * between Home and the product, galaxy and store menus. A switch hides the current menu, shows the
 * next one and raises an event for each half. The menus' controllers are created on their first
 * visit and reused afterwards. The current menu id decides whether a switch is needed, and a null
 * model marks the screen as ended, which stops late callbacks from opening a menu.
 */
#include "shell/states/GameStateController.h"

#include "backend/ServiceContainer.h"
#include "backend/service/PlayFabService.h"
#include "backend/support/SupportService.h"
#include "data/RepositoryManager.h"
#include "data/line/GalaxyRepository.h"
#include "data/line/SectorRepository.h"
#include "economy/campaigns/CampaignManager.h"
#include "economy/player/AnalyticHelper.h"
#include "economy/taps/ClickUIManager.h"
#include "framework/log/ZEventExtension.h"
#include "framework/log/ZLog.h"
#include "monetization/ads/AdHelper.h"
#include "monetization/store/StoreManager.h"
#include "monetization/store/menu/StoreMenuController.h"
#include "services/analytics/AnalyticService.h"
#include "shell/ManagerContainer.h"
#include "shell/MvcFactory.h"
#include "shell/menubar/GameMenuController.h"
#include "shell/menubar/GameMenuView.h"
#include "shell/scoreboard/ScoreboardControllerView.h"
#include "shell/states/GameStateView.h"
#include "tutorial/overlay/TutorialUIContainer.h"
#include "ui/PopupManager.h"
#include "world/galaxy/GalaxyMenuController.h"
#include "world/planet/GameSectorController.h"
#include "world/planet/PlanetController.h"
#include "world/productmenu/ProductMenuController.h"

namespace vantrel {

namespace {

void Log(std::string_view text) {
    ZLog::Log(text, ZLogName::GameStateController);
}

} // namespace

// A store that is still loading passes this test, since only the Failed state is excluded. Callers
// that need a loaded store must ask IsStoreLoading as well.
bool GameStateController::IsStoreReachable() {
    return Managers().Store->State() != StoreManagerState::Failed && Services().PlayFab->CheckAllowRequest();
}

bool GameStateController::IsStoreLoading() {
    return Managers().Store->State() == StoreManagerState::NotReady;
}

ScoreboardControllerView& GameStateController::Scoreboard() const {
    return *_view->ScoreboardControllerView;
}

void GameStateController::OnBegin() {
    Log("OnBegin");
    _view->TutorialUIContainer->Show();
    _view->Begin();
    AddEvents();
    InitializeGameSectorMVC();
    InitializeGameMenuMVC();
    InitializeScoreboard();
    AnalyticHelper::SetScreenType(AnalyticScreenType::Factory);
    // The tutorial is started once the state has begun (StateContainer::Begin), after its part has gone back to its
    // save point. Starting it here as well would start a new player's first part twice.
}

void GameStateController::ReBegin() {
    GameSectorController->PlanetController->ReBegin();
}

void GameStateController::OnEnd() {
    Log("OnEnd");
    _view->End();
    RemoveEvents();
    DeInitializeInnerMVCs();
    _view->HideSupportUI();
    // ChangeMenu and ChangeSubMenu test this pointer, so from here on a late callback changes
    // nothing.
    _model = nullptr;
}

void GameStateController::OnAddEvents() {
    CampaignManager& campaign = *Managers().Campaign;
    campaign.OnBlackFridayCampaignPopupStoreButtonClickedEvent.Add(this, [this] { ChangeMenu(GameMenuId::Store); });
    OnGameMenuShowEvent.Add(&campaign, &CampaignManager::OnGameMenuShow);
    OnGameMenuHideEvent.Add(&campaign, &CampaignManager::OnGameMenuHide);
    OnGameMenuShowEvent.Add(Managers().ClickUI.Get(), &ClickUIManager::OnGameMenuShow);
    Services().Support->OnShowConversationEvent.Add(this, [this] { _view->ShowSupportUI(); });
    Services().Support->OnHideConversationEvent.Add(this, [this] { _view->HideSupportUI(); });
}

void GameStateController::OnRemoveEvents() {
    Managers().Campaign->OnBlackFridayCampaignPopupStoreButtonClickedEvent.RemoveAll(this);
    // Clear drops the listeners of every owner, including the menu bar controller that
    // InitializeGameMenuMVC added, and not just those added in OnAddEvents.
    OnGameMenuShowEvent.Clear();
    OnGameMenuHideEvent.Clear();
    // Needs the menu bar controller, so it has to run before DeInitializeInnerMVCs empties that
    // pointer.
    _gameMenuController->OnMenuButtonClickEvent.RemoveAll(this);
    Services().Support->OnShowConversationEvent.RemoveAll(this);
    Services().Support->OnHideConversationEvent.RemoveAll(this);
}

void GameStateController::InitializeGameSectorMVC() {
    Log("InitializeGameSectorMVC");
    const MvcFactory& factory = MvcFactory::Instance();
    const auto model = factory.CreateModel<GameSectorModel>(Repositories().Sector->CurrentSector());
    // The type needs its namespace here, because the member of the same name hides it inside this
    // class.
    GameSectorController = factory.CreateController<vantrel::GameSectorController>(model, _view->GameSectorView);
    GameSectorController->OnResetSpaceShipTimerEvent.Add(this, &GameStateController::OnResetSpaceShipTimer);
    GameSectorController->Begin();
}

void GameStateController::InitializeGameMenuMVC() {
    Log("InitializeGameMenuMVC");
    const MvcFactory& factory = MvcFactory::Instance();
    _gameMenuController =
        factory.CreateController<GameMenuController>(factory.CreateModel<GameMenuModel>(), _view->GameMenuView);
    _gameMenuController->Begin();
    _gameMenuController->OnMenuButtonClickEvent.Add(this, &GameStateController::OnMenuButtonClick);
    OnGameMenuShowEvent.Add(_gameMenuController.Get(), &GameMenuController::OnGameMenuShow);
}

void GameStateController::InitializeScoreboard() {
    Log("InitializeScoreboard");
    ScoreboardControllerView& scoreboard = Scoreboard();
    // The scoreboard belongs to the view and is not retired with the controllers, so
    // DeInitializeInnerMVCs has to remove both handlers again.
    scoreboard.OnScoreBoard_BtnSoftCurrency_Click_Event.Add(this, &GameStateController::OnScoreboardCurrencyClick);
    scoreboard.OnScoreBoard_BtnHardCurrency_Click_Event.Add(this, &GameStateController::OnScoreboardCurrencyClick);
    scoreboard.SetModel(MvcFactory::Instance().CreateModel<ScoreboardModel>(Repositories().Sector->CurrentSector()));
    scoreboard.Begin();
}

void GameStateController::DeInitializeInnerMVCs() {
    Log("DeInitializeScoreboard");
    Scoreboard().End();
    Scoreboard().OnScoreBoard_BtnSoftCurrency_Click_Event.RemoveAll(this);
    Scoreboard().OnScoreBoard_BtnHardCurrency_Click_Event.RemoveAll(this);

    Log("DeInitializeGameSectorMVC");
    GameSectorController->OnResetSpaceShipTimerEvent.RemoveAll(this);
    GameSectorController->End();
    // The exchange empties the member before Retire is called, so code that runs from there cannot
    // reach the ended controller through it.
    App().Retire(std::exchange(GameSectorController, nullptr).Pointer());

    Log("DeInitializeGameMenuMVC");
    _gameMenuController->End();
    App().Retire(std::exchange(_gameMenuController, nullptr).Pointer());

    // A menu that was never opened has no controller. One that was opened and hidden earlier still
    // has its controller and is ended a second time here, so a menu's End must bear a repeated
    // call.
    if (_productMenuController)
        EndMenu(*_productMenuController, &ProductMenuController::OnProductMenuHideEvent);
    if (_galaxyMenuController)
        EndMenu(*_galaxyMenuController, &GalaxyMenuController::OnGalaxyMenuHideEvent);

    if (_storeMenuController)
        EndMenu(*_storeMenuController, &StoreMenuController::OnStoreMenuHideEvent);
}

void GameStateController::ChangeMenu(GameMenuId menuId) {
    // An advertisement's callback may come after the screen has ended.
    if (menuId == _currentMenuId || !_model)
        return;
    // The current id still names the old menu while the hide events go out. ShowMenu replaces it
    // once the new menu has begun.
    HideMenu(_currentMenuId);
    ShowMenu(menuId);
}

void GameStateController::ChangeSubMenu(GameMenuId menuId, GameSubMenuId subMenuId) {
    ChangeMenu(menuId);
    // The model is tested again because ChangeMenu does nothing on an ended screen, where the
    // store's controller may never have been created. If the store is already open, only the
    // submenu changes.
    if (menuId == GameMenuId::Store && _model)
        _storeMenuController->ChangeSubMenu(subMenuId);
}

void GameStateController::ShowMenu(GameMenuId menuId) {
    // A menu's hide event may have switched already.
    if (menuId == _currentMenuId)
        return;

    // Home has no controller of its own, so showing it sets the screen type and otherwise only
    // updates the id and tells the listeners.
    if (menuId == GameMenuId::Home)
        AnalyticHelper::SetScreenType(AnalyticScreenType::Factory);
    if (menuId == GameMenuId::Product)
        BeginMenu(_productMenuController, MvcFactory::Instance().CreateModel<ProductMenuModel>(),
                  _view->ProductMenuView, &ProductMenuController::OnProductMenuHideEvent);
    if (menuId == GameMenuId::Galaxy)
        BeginMenu(_galaxyMenuController,
                  MvcFactory::Instance().CreateModel<GalaxyMenuModel>(Repositories().Galaxy->CurrentGalaxy()),
                  _view->GalaxyMenuView, &GalaxyMenuController::OnGalaxyMenuHideEvent);

    if (menuId == GameMenuId::Store)
        BeginMenu(_storeMenuController, MvcFactory::Instance().CreateModel<StoreMenuModel>(), _view->StoreMenuView,
                  &StoreMenuController::OnStoreMenuHideEvent);

    // Set before the show event, so that a listener asking for this same menu finds it current and
    // does not start another switch.
    _currentMenuId = menuId;
    Scoreboard().SetCurrentMenuId(menuId);
    ZEventExtension::Raise(OnGameMenuShowEvent, this, {.MenuId = menuId});
}

// The controllers are used without a null check, so the id must be that of the menu on show, which
// ShowMenu has created. Home matches none of the cases and only raises the event.
void GameStateController::HideMenu(GameMenuId menuId) {
    if (menuId == GameMenuId::Product)
        EndMenu(*_productMenuController, &ProductMenuController::OnProductMenuHideEvent);
    if (menuId == GameMenuId::Galaxy)
        EndMenu(*_galaxyMenuController, &GalaxyMenuController::OnGalaxyMenuHideEvent);

    if (menuId == GameMenuId::Store)
        EndMenu(*_storeMenuController, &StoreMenuController::OnStoreMenuHideEvent);

    ZEventExtension::Raise(OnGameMenuHideEvent, this, {.MenuId = menuId});
}

template <class TController, class TModel, class TView>
void GameStateController::BeginMenu(Shared<TController>& controller, const Shared<TModel>& model,
                                    const Ref<TView>& view, Event<GameMenuHideEventArgs> TController::*hideEvent) {
    // A controller kept from an earlier visit gets the new model and a refresh. On the first visit
    // one is created and stored in the caller's member through the reference.
    if (controller) {
        controller->ChangeModel(model);
        controller->Refresh();
    } else {
        controller = MvcFactory::Instance().CreateController<TController>(model, view);
    }
    ((*controller).*hideEvent).Add(this, &GameStateController::OnGameMenuHide);
    // Begins with the hide listener already in place. Each BeginMenu adds one and EndMenu removes
    // it; without that pairing, a second visit would handle one hide event twice.
    controller->Begin();
}

// The listener goes first, so that a hide event raised by End does not reach OnGameMenuHide.
// Otherwise, switching from Galaxy to Store could turn to Home halfway through.
template <class TController>
void GameStateController::EndMenu(TController& controller, Event<GameMenuHideEventArgs> TController::*hideEvent) {
    (controller.*hideEvent).RemoveAll(this);
    controller.End();
}

void GameStateController::OnMenuButtonClick(const GameMenuViewBtnClickEventArgs& e) {
    // The analytics below compare the clicked menu with the current one, so they must be sent
    // before the change overwrites the current id.
    const GameMenuId menuId = e.MenuId;
    if (menuId == GameMenuId::Home && _currentMenuId == GameMenuId::Product)
        Analytics().SendEvent(ProductScreenCloseHomeButtonAnalyticEvent{.ScreenType = AnalyticHelper::ScreenType()});
    else if (menuId == GameMenuId::Home && _currentMenuId == GameMenuId::Galaxy)
        Analytics().Firebase->GalaxyScreenClose();

    const Action change = Callback(this, [this, menuId] { ChangeMenu(menuId); });
    // Menus up to Product in the enum's order open without an advertisement, so reordering its
    // values changes which ones do. For later menus, a false result means the change is made here,
    // and otherwise it is left to the callback.
    if (menuId <= GameMenuId::Product || !AdHelper::ShowInterstitialAd(AdPlacementName::NAVIGATION_ADS, change))
        change();
}

void GameStateController::OnGameMenuHide(const GameMenuHideEventArgs& e) {
    // Only a galaxy menu that closes by itself leads back to Home. The hide events of the product
    // and store menus arrive here too, but change nothing.
    if (e.MenuId == GameMenuId::Galaxy)
        ChangeMenu(GameMenuId::Home);
}

void GameStateController::OnScoreboardCurrencyClick() {
    // An unreachable store is explained with a popup, while one that is loading or whose button is
    // locked ignores the click. Reachability is asked first, as a failed store does not count as
    // loading and would otherwise be opened.
    if (!IsStoreReachable())
        PopupManager::ShowDefault(PopupName::NoInternetPopup);
    else if (!IsStoreLoading() && !_view->GameMenuView->IsBtnStoreLocked())
        ChangeMenu(GameMenuId::Store);
}

void GameStateController::OnResetSpaceShipTimer() {
    ZEventExtension::Raise(OnResetSpaceShipTimerEvent, this);
}

} // namespace vantrel
