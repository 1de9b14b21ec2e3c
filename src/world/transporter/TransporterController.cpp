/*
 * Moves the ship between collecting and delivering on the time passed to RunStep. One countdown,
 * _stateTimer, serves both timed states: EnterState loads it, the two PerformState methods run it
 * down, and each can hand the rest of a step to the other. States change through SetState; in the
 * tutorial RefreshTutorialState picks them from the steps reached. SetFactory has to come before
 * the start, because entering Collect asks the factory about its storage.
 */
#include "world/transporter/TransporterController.h"

#include "backend/ServiceContainer.h"
#include "backend/service/PlayFabService.h"
#include "data/RepositoryManager.h"
#include "data/config/InitialDataManager.h"
#include "data/line/TransporterRepository.h"
#include "economy/currency/CurrencyManager.h"
#include "engine/scene/Binder.h"
#include "framework/log/ZLog.h"
#include "monetization/ads/AdHelper.h"
#include "screens/upgrades/TransporterPopup.h"
#include "services/haptics/HapticService.h"
#include "shell/ManagerContainer.h"
#include "tutorial/TutorialHelper.h"
#include "tutorial/TutorialManager.h"
#include "ui/PopupManager.h"
#include "world/CoreTutorial.h"
#include "world/Department.h"
#include "world/factory/FactoryController.h"
#include "world/transporter/TransporterShipAnimView.h"

namespace vantrel {

REGISTER_COMPONENT(TransporterController);

void TransporterController::Bind(Binder& scene) {
    scene("Ship", _animEventHandler);
}

void TransporterController::SetFactory(FactoryController& factoryController) {
    _factoryController = &factoryController;
    _model->CurrentFactoryDbo = factoryController.Model()->Dbo();
}

void TransporterController::OnBegin() {
    ZLog::Log(fmt::format("OnBegin: (Transporter: {})", _model->Dbo()->Id), ZLogName::TransporterController);
    const bool isGuided = TutorialHelper::IsActive() && CoreTutorial::IsActive();
    if (isGuided) {
        RefreshTutorial(false);
    } else {
        _view->RefreshTutorial();
        _model->Mode = TransporterMode::Auto;
    }
    _view->Begin();
    RefreshUpgradeArrow();
    AddEvents();
    // A model that already has a state gets the same one again. SetState then raises its event
    // without entering the state, so no timer is loaded and no animation starts.
    if (!isGuided)
        SetState(_model->State == TransporterState::None ? TransporterState::Collect : _model->State);
}

void TransporterController::OnEnd() {
    ZLog::Log(fmt::format("OnEnd: (Transporter: {})", _model->Dbo()->Id), ZLogName::TransporterController);
    RemoveEvents();
    _view->End();
    _model = nullptr;
}

void TransporterController::OnAddEvents() {
    _view->OnBtnStartClickEvent.Add(this, &TransporterController::OnBtnStartClick);
    _view->OnBtnUpgradeClickEvent.Add(this, &TransporterController::OnBtnUpgradeClick);
    // Of the tutorial refreshes, only the one after the flight in passes true.
    _animEventHandler->OnPlayEnterAnimationCompleteEvent.Add(this, [this] { RefreshTutorial(true); });
    Managers().Currency->OnSoftCurrencyChangedEvent.Add(this, &TransporterController::RefreshUpgradeArrow);
    const auto refreshTutorial = [this] { RefreshTutorial(false); };
    Managers().Tutorial->OnTutorialInitializationCompletedEvent.Add(this, refreshTutorial);
    Managers().Tutorial->OnTutorialStepStartEvent.Add(this, refreshTutorial);
    Managers().Tutorial->OnTutorialStepCompleteEvent.Add(this, refreshTutorial);
}

void TransporterController::OnRemoveEvents() {
    _view->OnBtnStartClickEvent.RemoveAll(this);
    _view->OnBtnUpgradeClickEvent.RemoveAll(this);
    _animEventHandler->OnPlayEnterAnimationCompleteEvent.RemoveAll(this);
    Managers().Currency->OnSoftCurrencyChangedEvent.RemoveAll(this);
    Managers().Tutorial->OnTutorialInitializationCompletedEvent.RemoveAll(this);
    Managers().Tutorial->OnTutorialStepStartEvent.RemoveAll(this);
    Managers().Tutorial->OnTutorialStepCompleteEvent.RemoveAll(this);
}

void TransporterController::SetState(TransporterState state) {
    // exchange stores the new state and returns the old one. Setting Collect during Collect
    // therefore leaves the timer alone, and the wait at a full storage relies on that.
    if (std::exchange(_model->State, state) != state)
        EnterState(state);
    OnStateChangeEvent({.State = _model->State});
}

void TransporterController::EnterState(TransporterState state) {
    switch (state) {
    case TransporterState::None: break;
    case TransporterState::Idle: _view->PlayIdleAnimation(); break;
    // With a full storage a ship in Trigger mode gets no new animation, but the timer is loaded in
    // each case.
    case TransporterState::Collect:
        if (!_factoryController->IsStorageFull())
            _view->PlayCollectAnimation();
        else if (_model->Mode == TransporterMode::Auto)
            _view->PlayCollectLoopAnimation();
        _stateTimer = _model->Dbo()->GetTotalMineralCollectTime();
        break;
    case TransporterState::Collect_Idle: _view->PlayExitAnimation(); break;
    case TransporterState::Deploy:
        _view->PlayDeployAnimation();
        _stateTimer = _model->Dbo()->GetTotalMineralDeployTime();
        break;
    // When this flight ends, its clip event calls RefreshTutorial(true), which can go on to
    // Deploy.
    case TransporterState::Deploy_Idle: _view->PlayEnterAnimation(); break;
    }
}

void TransporterController::RunStep(float elapsedTime) {
    if (_model->State == TransporterState::Deploy)
        PerformState_Deploy(elapsedTime);
    else if (_model->State == TransporterState::Collect)
        PerformState_Collect(elapsedTime);
}

void TransporterController::PerformState_Collect(double deltaTime) {
    _stateTimer -= deltaTime;
    if (!IsUsedUp(_stateTimer))
        return _view->SetState(TransporterState::Collect);

    // With 0.5 s left and a step of 0.75 s the timer falls to -0.25, so 0.25 s goes to the
    // delivery. If the storage is full, that rest is dropped.
    const double overshoot = -std::exchange(_stateTimer, 0);
    // With its timer at 0 the loaded ship asks again at every step.
    if (_factoryController->IsStorageFull())
        return SetState(TransporterState::Collect);
    SetState(TransporterState::Deploy);
    PerformState_Deploy(overshoot);
}

void TransporterController::PerformState_Deploy(double deltaTime) {
    const double rate = _model->Dbo()->MineralDeployCountPerSecond;
    _stateTimer -= deltaTime;
    if (!IsUsedUp(_stateTimer)) {
        _view->SetState(TransporterState::Deploy);
        OnMineralDeployEvent({.MineralCount = rate * deltaTime});
        return;
    }

    // deltaTime - overshoot is what the timer held before this step. At a rate of 10, with 0.5 s
    // left and a step of 0.75 s, 10 * 0.5 = 5 minerals are delivered and 0.25 s is left over. So a
    // delivery brings the same total however the steps fall, as long as the rate does not change.
    const double overshoot = -std::exchange(_stateTimer, 0);
    OnMineralDeployEvent({.MineralCount = rate * (deltaTime - overshoot)});
    // In Trigger mode the ship leaves after one delivery and the rest of the step is dropped.
    // During step 5 it keeps going in spite of the mode.
    if (_model->Mode == TransporterMode::Trigger && !CoreTutorial::IsStepInProgress(5))
        return SetState(TransporterState::Collect_Idle);
    SetState(TransporterState::Collect);
    // The two methods call each other until the step is spent, so a long step can cover several
    // trips. This relies on phase times above zero.
    PerformState_Collect(overshoot);
}

void TransporterController::RefreshTutorial(bool isInProgress) {
    RefreshTutorialState(isInProgress);
    _view->RefreshTutorial();
}

/// The ship waits to be started, fills the storage, leaves so that the worker runs dry, and returns for good.
void TransporterController::RefreshTutorialState(bool isInProgress) {
    // The checks run in order and the last one that holds wins; if none does, the present state is
    // set again. Say steps 2, 5 and 6 are complete and no later one is reached: the choice goes
    // from Idle to Collect to Collect_Idle, and only Collect_Idle is entered.
    TransporterState state = _model->State;
    if (CoreTutorial::IsStepComplete(2))
        state = TransporterState::Idle;
    if (CoreTutorial::IsStepComplete(6))
        state = TransporterState::Collect;
    if (CoreTutorial::IsStepInProgress(5))
        state = TransporterState::Deploy;
    if (CoreTutorial::IsStepComplete(5))
        state = TransporterState::Collect_Idle;
    // Step 8 complete brings the ship in. After the flight, the call with true starts the delivery
    // if step 9 is in progress.
    if (isInProgress ? CoreTutorial::IsStepInProgress(9) : CoreTutorial::IsStepComplete(8)) {
        _model->Mode = TransporterMode::Auto;
        state = isInProgress ? TransporterState::Deploy : TransporterState::Deploy_Idle;
    }
    if (CoreTutorial::IsStepComplete(9)) {
        // Set before SetState, since entering Collect with a full storage reads the mode.
        _model->Mode = TransporterMode::Auto;
        state = TransporterState::Collect;
    }
    SetState(state);
}

void TransporterController::OnBtnStartClick() {
    Services().Haptic->PlaySuccessHaptic();
    RefreshTutorial(false);
}

void TransporterController::OnBtnUpgradeClick() {
    // The popup takes its required level from this data, so it is fetched first.
    SetAlertData(_factoryController->Model()->AlertData);
    const Action show = Callback(this, &TransporterController::ShowTransporterPopup);
    if (!AdHelper::ShowInterstitialAd(AdPlacementName::NAVIGATION_ADS, show))
        show();
}

void TransporterController::ShowTransporterPopup() {
    // The price and capacity callbacks hold the model themselves, because OnEnd clears _model and
    // the popup may still ask.
    const Shared<TransporterModel> model = _model;
    TransporterPopupData data;
    data.FactoryDbo = model->CurrentFactoryDbo;
    data.TransporterDbo = model->Dbo();
    data.OnGetMaxUpgradeCount = [model] { return model->GetMaxUpgradeCount(); };
    data.OnGetUpgradePrice = [model](int level) { return model->GetUpgradePrice(level); };
    data.OnGetMineralCapacity = [model](int level) { return model->GetMineralCapacity(level); };
    data.OnGetMineralDeployPerSecond = [model](int level) { return model->GetMineralDeployPerSecond(level); };
    data.OnGetMineralCollectPerSecond = [model](int level) { return model->GetMineralCollectPerSecond(level); };
    data.OnUpgrade = [self = Ref(this)](int count) { return self->OnUpgradeComplete(count); };
    data.OnPopupHide = [] { Services().PlayFab->SendWriteRequest(); };
    data.RequiredLevel = model->AlertData.RequiredTransporterLevel;
    PopupManager::ShowForce(PopupName::TransporterPopup, std::move(data));
}

bool TransporterController::OnUpgradeComplete(int count) {
    if (!Upgrade(count))
        return false;
    OnBtnUpgradeClickEvent();
    return true;
}

/// A phase that is under way keeps its timer.
bool TransporterController::Upgrade(int count) {
    TransporterDbo& dbo = *_model->Dbo();
    // At level 8 of 10 a count of 5 gives min(13, 10) = 10, so two levels are bought. The price is
    // asked before dbo.Level changes, as it counts from the present level.
    const int target = std::min(dbo.Level + count, dbo.MaxLevel);
    const bool isBought = Managers().Currency->BuyWithSoftCurrency(_model->GetUpgradePrice(target));
    if (isBought) {
        dbo.Level = target;
        dbo.MineralCapacity = _model->GetMineralCapacity(target);
        dbo.MineralDeployCountPerSecond = _model->GetMineralDeployPerSecond(target);
        // Despite its name the field takes the loop speed here, and GetCollectSpeedModifier
        // divides it by BaseLoopSpeed: 3 over 1.5 plays the flight twice as fast.
        dbo.CollectTime = _model->GetMineralCollectPerSecond(target);
        dbo.LoadingTime = static_cast<float>(dbo.GetTotalMineralDeployTime());
        Repositories().Transporter->Save();
    }
    // Runs after a refused purchase too. The arrow is refreshed after this line because a currency
    // event raised during the purchase would still compare with the old price.
    _model->MinUpgradePrice = _model->GetUpgradePrice(dbo.Level + 1);
    RefreshUpgradeArrow();
    _view->Refresh();
    _factoryController->RefreshAlertData();
    InitialDataManager::Instance().RecalculateTransporterData();
    return isBought;
}

bool TransporterController::AllowHasMinUpgradePrice() const {
    return Managers().Currency->SoftCurrencyValue() >= _model->MinUpgradePrice;
}

void TransporterController::RefreshUpgradeArrow() {
    _view->SetUpgradeArrowVisibility(AllowHasMinUpgradePrice());
}

void TransporterController::ControlBottleNeck() {
    _view->BottleneckExclamationTransporter(_model->AlertData.State);
}

} // namespace vantrel
