/*
 * Brings the current sector's planet to life and keeps it moving on. Starting fills the model,
 * begins the view, then makes the menu, the factories and the base station before it listens to
 * the managers and offers popups; ending stops listening first and then takes those parts down. In
 * between, events drive it: a bought worker or an unlocked planet slot can open a factory, a popup
 * announces the one to come, and closing that popup moves the base station on. Positions in the
 * factory list are used as slot numbers throughout.
 */
#include "world/planet/PlanetController.h"

#include "data/Config.h"
#include "data/RepositoryManager.h"
#include "data/line/FactoryRepository.h"
#include "data/line/SectorRepository.h"
#include "data/line/WorkerDbo.h"
#include "economy/idle/IdleCashManager.h"
#include "economy/progress/BaseStationManager.h"
#include "economy/taps/ClickUIManager.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/Binder.h"
#include "framework/log/ZEventExtension.h"
#include "framework/log/ZLog.h"
#include "minigame/MiniGameManager.h"
#include "monetization/purchase/PurchaseManager.h"
#include "screens/news/NewFactoryTVPopup.h"
#include "screens/rocket/RocketPopup.h"
#include "screens/rocket/RocketResultPopup.h"
#include "shell/ManagerContainer.h"
#include "shell/MvcFactory.h"
#include "tutorial/TutorialHelper.h"
#include "tutorial/TutorialManager.h"
#include "ui/PopupManager.h"
#include "world/factory/FactoryController.h"
#include "world/hud/PlanetMenuController.h"
#include "world/planet/UFORocketAnimView.h"
#include "world/worker/WorkerController.h"

namespace vantrel {

REGISTER_COMPONENT(PlanetController);

namespace {

// Given to each factory model alike, so the factories share one layer order.
constexpr int FACTORY_VIEW_ORDER = 200;

void Log(std::string_view text) {
    ZLog::Log(text, ZLogName::PlanetController);
}

bool IsAvailable(const Shared<FactoryDbo>& factory) {
    return factory->LockedState == FactoryLockedState::Available;
}

} // namespace

// The base station is placed among the factories by child index, so the factories have to exist
// before it. Events are added once these parts are made, because the handlers reach for the
// factory list and the menu. The popups come later still, so that OnHidePopup already hears one of
// them close.
void PlanetController::OnBegin() {
    Log("OnBegin");
    _model->CurrentSectorDbo = Repositories().Sector->CurrentSector();
    _view->Begin();
    Log(fmt::format("(OnBegin) - (CurrentSector: {})", _model->CurrentSectorDbo->Name));
    InitializePlanetMVCs();
    InitializeFactoryMVCs();
    InitializeBuildingMVCs();
    AddEvents();
    InitPopups();
    Managers().MiniGame->GiveWaitingRewards();
}

void PlanetController::OnEnd() {
    // Listening stops before the parts are taken down, so manager and view events no longer reach
    // handlers that use them.
    RemoveEvents();
    if (AnimConfig::IS_UFOROCKET_ACTIVE())
        _view->ExitRocket();
    DeInitializeFactoryMVCs();
    DeInitializeBuildingMVCs();
    Log("DeInitializePlanetMVCs");
    _planetMenuController->End();
    _view->End();
    // A welcome back that still waits, as one raised on the way to another sector, is worked out again from the old
    // stamp when the sector is shown again.
    const bool isWelcomeWaiting = Managers().Popup->ControlWaitingQueue(PopupName::IdleCashPopup);
    // A purchase under way keeps the old stamp too, so the absence goes on being counted from
    // there.
    if (!Prefs().GetBool("ProcessPurchase") && !isWelcomeWaiting)
        Repositories().Sector->SetLastOnlineTime(*_model->CurrentSectorDbo);
    // Dropped last, since the online stamp above still reads the sector through the model.
    _model = nullptr;
}

// Each subscription made here has its counterpart in OnRemoveEvents, and a new one needs the same.
// The success and failure of a purchase share one handler.
void PlanetController::OnAddEvents() {
    Managers().IdleCash->OnIdleCashRewardedAdSuccessEvent.Add(this, &PlanetController::OnIdleCashRewardedAdSuccess);
    Managers().BaseStation->OnPlanetUnlockedEvent.Add(this, &PlanetController::PlanetUnlocked);
    Managers().ClickUI->OnShowWorkerClickIndicatorRequestedEvent.Add(
        this, &PlanetController::OnShowWorkerClickIndicatorRequested);
    Managers().Tutorial->OnTutorialPartCompleteEvent.Add(this, &PlanetController::OnTutorialPartComplete);
    Managers().Popup->OnHidePopupEvent.Add(this, &PlanetController::OnHidePopup);
    Managers().Purchase->OnPurchaseIAPItemSuccessEvent.Add(this, &PlanetController::OnPurchaseIAPItemEnded);
    Managers().Purchase->OnPurchaseIAPItemFailedEvent.Add(this, &PlanetController::OnPurchaseIAPItemEnded);
    _view->OnBtnUFOClickEvent.Add(this, &PlanetController::OnUFORocketButtonClickEvent);
    _view->OnResetSpaceShipTimerEvent.Add(this, &PlanetController::OnResetSpaceShipTimer);
}

void PlanetController::OnRemoveEvents() {
    Managers().IdleCash->OnIdleCashRewardedAdSuccessEvent.RemoveAll(this);
    Managers().BaseStation->OnPlanetUnlockedEvent.RemoveAll(this);
    Managers().ClickUI->OnShowWorkerClickIndicatorRequestedEvent.RemoveAll(this);
    Managers().Tutorial->OnTutorialPartCompleteEvent.RemoveAll(this);
    Managers().Popup->OnHidePopupEvent.RemoveAll(this);
    Managers().Purchase->OnPurchaseIAPItemSuccessEvent.RemoveAll(this);
    Managers().Purchase->OnPurchaseIAPItemFailedEvent.RemoveAll(this);
    _view->OnBtnUFOClickEvent.RemoveAll(this);
    _view->OnResetSpaceShipTimerEvent.RemoveAll(this);
}

void PlanetController::InitializePlanetMVCs() {
    const MvcFactory& mvc = MvcFactory::Instance();
    _planetMenuController = mvc.CreateController<PlanetMenuController>(mvc.CreateModel<PlanetMenuModel>(_model->Dbo()),
                                                                       _view->PlanetMenuView);
    _planetMenuController->Begin();
}

void PlanetController::InitializeFactoryMVCs() {
    Log("InitializeFactoryMVCs");
    const MvcFactory& mvc = MvcFactory::Instance();
    // Controllers are appended in the order of the dbo list, which is what lets a slot index
    // address both lists.
    for (const Shared<FactoryDbo>& dbo : _model->Dbo()->FactoryDboList) {
        const auto model = mvc.CreateModel<FactoryModel>(dbo);
        model->ViewOrderInLayer = FACTORY_VIEW_ORDER;
        auto& factory = mvc.CreateControllerBehaviour<FactoryController>("Factory", model, *_view->FactoryContainer);
        _factories.emplace_back(&factory);
        // Subscribed before Begin, so that whatever a factory raises while it starts is heard.
        factory.WorkerPurchasedEvent.Add(this, &PlanetController::OnWorkerPurchase);
        factory.OnSnapToFactoryEvent.Add(this, &PlanetController::OnSnapToFactory);
        factory.Begin();
    }
    // Measured from the first child, so it can only be read once the container is filled. The
    // view's snap methods scroll by this height.
    UIConfig::FACTORY_HEIGHT() = _view->FactoryContainer->Child(0).Size().Y;
}

void PlanetController::DeInitializeFactoryMVCs() {
    Log("DeInitializeFactoryMVCs");
    for (const Ref<FactoryController>& factory : _factories) {
        factory->WorkerPurchasedEvent.RemoveAll(this);
        factory->OnSnapToFactoryEvent.RemoveAll(this);
        factory->End();
    }
    _factories.clear();
}

// Walks back from the end until it meets a factory that is unlocked or Available. With 0 and 1
// unlocked, 2 Available and 3 and 4 neither, it returns 2. Slot 0 is returned without being
// tested, so callers that need it built must ask, and an empty list gives -1.
int PlanetController::FindLastUnlockedFactory() const {
    const SharedList<FactoryDbo>& factories = _model->Dbo()->FactoryDboList;
    int index = static_cast<int>(factories.size()) - 1;
    while (index > 0 && !factories[index]->IsUnlocked() && !IsAvailable(factories[index]))
        --index;
    return index;
}

// Decides whether the opened slot can be bought now or has to wait. It becomes Available only if
// the factory before it has an unlocked worker and no other factory is Available; otherwise it is
// set to WaitForAvailable, and OnWorkerPurchase raises it when a worker is bought in the factory
// before it.
void PlanetController::PlanetUnlocked(const BaseStationUnlockPlanetEventArgs& args) {
    const int slot = args.FactorySlotIndex;
    // Slot 0 is refused because the test below looks at the slot before it. A factory already
    // unlocked must not be set back to an earlier state.
    if (slot < 1 || slot >= std::ssize(_factories) || _factories[slot]->Model()->Dbo()->IsUnlocked())
        return;
    const bool isNext =
        _factories[slot - 1]->HasUnlockedWorker() && std::ranges::none_of(_model->Dbo()->FactoryDboList, IsAvailable);
    ChangeFactoryState(slot, isNext ? FactoryLockedState::Available : FactoryLockedState::WaitForAvailable);
}

/// Saves at once: what opened the factory is saved too, and cannot be bought again.
void PlanetController::ChangeFactoryState(int slotIndex, FactoryLockedState state) {
    _factories.at(slotIndex)->ChangeLockedState(state, false);
    Repositories().Factory->Save();
}

// For a worker bought in slot 2, factory 3 is looked at: if it was waiting it becomes Available.
// The last factory has no successor, so its purchases skip this block, but the menu refresh and
// the forwarded event still follow.
void PlanetController::OnWorkerPurchase(const WorkerPurchasedEventArgs& args) {
    if (const int next = args.FactorySlotIndex + 1; next < std::ssize(_factories)) {
        if (_factories[next]->Model()->Dbo()->LockedState == FactoryLockedState::WaitForAvailable)
            ChangeFactoryState(next, FactoryLockedState::Available);
        // The popup is counted from the newest factory of the whole planet, not from the one where
        // the worker was bought. Its closing leads to ControlShowBaseStation through OnHidePopup.
        if (args.WorkerDbo->SlotIndex == BASE_STATION_WORKER_SLOT &&
            TutorialHelper::IsPartComplete(TutorialPartId::Product))
            ShowTVPopup(FindLastUnlockedFactory());
    }
    _view->PlanetMenuView->Refresh();
    ZEventExtension::Raise(WorkerPurchasedEvent, this, args);
}

/// Announces the factory that follows the one at `index`.
void PlanetController::ShowTVPopup(int index) {
    const SharedList<FactoryDbo>& factories = _model->Dbo()->FactoryDboList;
    // Clamped to the last slot: of five factories, index 2 announces slot 3, while index 4
    // announces slot 4 itself.
    const FactoryDbo& factory = *factories.at(std::min<size_t>(index + 1, factories.size() - 1));
    PopupManager::ShowDefault(PopupName::NewFactoryTVPopup, NewFactoryTVPopupData{factory.Id, factory.Name}, false);
}

void PlanetController::OnSnapToFactory(const SnapToFactoryEventArgs& args) {
    _view->SnapToFactory(args.SlotIndex);
}

// Searches from the back for a factory that is really unlocked. One that is merely Available does
// not count here, unlike in FindLastUnlockedFactory.
void PlanetController::OnShowWorkerClickIndicatorRequested() {
    const auto last = std::find_if(_factories.rbegin(), _factories.rend(), [](const Ref<FactoryController>& factory) {
        return factory->Model()->Dbo()->IsUnlocked();
    });
    if (last != _factories.rend())
        (*last)->ShowWorkerClickIndicatorOnLastUnlocked(true);
    else
        Log("ShowWorkerClickIndicatorOnLastUnlocked: Return -> lastUnlockedFactory is NULL!");
}

void PlanetController::OnTutorialPartComplete(const TutorialPartCompleteEventArgs& args) {
    if (args.PartId == TutorialPartId::Core) {
        for (const Ref<FactoryController>& factory : _factories)
            factory->View()->RefreshState();
        _view->SnapToFactoryTutorial();
    } else if (args.PartId == TutorialPartId::Product) {
        // The station was left inactive while this part was unfinished. It is activated before the
        // popup, so that when the popup closes, ControlShowBaseStation finds an active node and
        // can open it. Index 0 announces the factory in slot 1.
        ActivateBaseStation();
        ShowTVPopup(0);
    }
}

void PlanetController::OnHidePopup(const OnHidePopupEventArgs& args) {
    if (args.PopupName == PopupName::NewFactoryTVPopup)
        ControlShowBaseStation();
    // The flag is read and cleared only when a reward popup closes, so other popups leave it
    // standing and the way back is taken once.
    if (args.PopupName == PopupName::RewardPopup && std::exchange(_isIdleCashPopupReady, false))
        ShowIdleCashPopup();
}

void PlanetController::OnUFORocketButtonClickEvent(const UFORocketButtonClickedEventArgs& args) {
    if (args.SpaceShipType == SpaceShipType::Rocket)
        ShowRocketPopup(args.Duration);
}

void PlanetController::ShowRocketPopup(int duration) {
    RocketPopupData data;
    // The cash offered grows in proportion to the duration that the view stored when this ship
    // appeared.
    data.CashAmount = Managers().IdleCash->GetIdleCash(true) * Config::IDLE_CASH_DEC_VALUE_RATIO * duration;
    data.OnRewardedAdResultCallback =
        Callback(this, [this](SpaceShipType, double value) { OnRewardedAdResultCallback(value); });
    // Declining sends the waiting rocket on along its route, while a finished advertisement makes
    // it leave the screen.
    data.OnDecline = Callback(this, [this](SpaceShipType) { _view->RocketReadyToMove(); });
    data.CoinRequireRatio = _model->CoinRequireRatio;
    PopupManager::ShowDefault(PopupName::RocketPopup, std::move(data));
}

void PlanetController::OnRewardedAdResultCallback(double value) {
    _view->ExitRocket();
    PopupManager::ShowDefault(PopupName::RocketResultPopup, RocketResultPopupData{.Reward = value});
}

void PlanetController::OnResetSpaceShipTimer() {
    ZEventExtension::Raise(OnResetSpaceShipTimerEvent, this);
}

} // namespace vantrel
