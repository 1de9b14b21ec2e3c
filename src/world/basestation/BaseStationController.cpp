/*
 * Connects the base station's view with the managers: a click asks BaseStationManager to upgrade,
 * and the manager's events come back to move the view and hand out the level's reward. Between
 * groups of levels the view's content is closed, and RequestStartFactorySequence opens the next
 * group once its conditions hold.
 */
#include "world/basestation/BaseStationController.h"

#include "backend/ServiceContainer.h"
#include "backend/service/PlayFabService.h"
#include "data/RepositoryManager.h"
#include "data/line/FactoryDbo.h"
#include "data/line/SectorRepository.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/progress/BaseStationManager.h"
#include "economy/rewards/RewardManager.h"
#include "engine/render/CanvasGroup.h"
#include "shell/ManagerContainer.h"
#include "tutorial/TutorialHelper.h"

namespace vantrel {

REGISTER_COMPONENT(BaseStationController);

void BaseStationController::OnBegin() {
    _view->Begin();
    AddEvents();
    _isInitialized = true;
}

void BaseStationController::OnEnd() {
    RemoveEvents();
    _view->End();
    // Cleared last, after the events are removed and the view has ended, because handlers
    // dereference the model.
    _model = {};
    _isInitialized = false;
}

void BaseStationController::OnAddEvents() {
    _view->OnBtnUpgradeClickEvent.Add(this, [] { Managers().BaseStation->Upgrade(); });
    _view->OnAstronoutDisappearAnimCompleteEvent.Add(this, [this] { OnAstronoutDisappearAnimCompleteEvent(); });
    Managers().Currency->OnSoftCurrencyChangedEvent.Add(this, [this] { _view->Refresh(); });
    Managers().BaseStation->OnUpgradeCompletedEvent.Add(this, &BaseStationController::OnUpgradeCompleted);
    Managers().BaseStation->OnPlanetUnlockedEvent.Add(this, [this] { _view->OnPlanetUnlocked(); });
}

void BaseStationController::OnRemoveEvents() {
    _view->OnBtnUpgradeClickEvent.RemoveAll(this);
    _view->OnAstronoutDisappearAnimCompleteEvent.RemoveAll(this);
    Managers().Currency->OnSoftCurrencyChangedEvent.RemoveAll(this);
    Managers().BaseStation->OnUpgradeCompletedEvent.RemoveAll(this);
    Managers().BaseStation->OnPlanetUnlockedEvent.RemoveAll(this);
}

void BaseStationController::RequestStartFactorySequence() {
    if (AllowStartFactorySequence())
        _view->StartFactorySequence();
}

bool BaseStationController::AllowStartFactorySequence() const {
    const BaseStationDbo& station = *_model->Dbo();
    if (!TutorialHelper::IsPartComplete(TutorialPartId::Product) || station.Level >= station.GetMaxLevel())
        return false;
    const auto factory = Repositories().Sector->GetCurrentSectorFactoryDbo(station.CurrentFactoryIndex());
    // The content's Interactable flag doubles as the mark of an open group, so a repeated request
    // does not restart one.
    return factory->LockedState == FactoryLockedState::Unlocked && !_view->ContentCanvasGroup().Interactable;
}

// When requests are not allowed no reward is given here, and the refresh hides the reward row. The
// view moves on in both cases.
void BaseStationController::OnUpgradeCompleted() {
    if (Services().PlayFab->AllowRequest())
        GiveReward();
    else
        _view->RefreshRewardVisibilityState();
    _view->OnBaseStationUpgradeCompleted();
}

void BaseStationController::GiveReward() {
    const BaseStationDbo& station = *_model->Dbo();
    const Shared<RewardDbo> reward = station.GetRewardDbo(station.Level);
    if (!reward)
        return;
    // Set before the view draws the reward, so that its card appears as collected.
    reward->Claimed = true;
    // Levels count from 1 and slots from 0. With 5 upgrades per factory, level 7 is slot 1 of
    // group 1, and level 5 is slot 4 of group 0.
    const int slot = (station.Level - 1) % station.UpgradeCountPerFactory;
    // The row may still be hidden from a time when requests were not allowed; refreshing its data
    // also updates its visibility.
    if (!_view->IsRewardVisible(slot))
        _view->RefreshRewardData((station.Level - 1) / station.UpgradeCountPerFactory);
    _view->PlayRewardAnimation(reward, slot);
    Managers().Reward->Give(*reward, false);
}

} // namespace vantrel
