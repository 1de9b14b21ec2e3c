/*
 * Takes a factory through its unlock and its upgrades, and answers which of its workers leads by
 * some measure. A click leads to Unlock or, past a possible ad, to a popup whose callbacks read
 * prices from the shared model and come back through OnUpgradeComplete. Both paths write the saved
 * data first and then refresh what derives from it: the cached price, the alert data and the view.
 * The alert data lives in the model, from where the popup and the transporter are supplied.
 */
#include "backend/ServiceContainer.h"
#include "backend/service/PlayFabService.h"
#include "data/Config.h"
#include "data/RepositoryManager.h"
#include "data/config/InitialDataManager.h"
#include "data/line/FactoryDataHelper.h"
#include "data/line/FactoryRepository.h"
#include "data/line/SectorDbo.h"
#include "data/line/WorkerDbo.h"
#include "data/tutorial/TutorialActionData.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/idle/IdleCashManager.h"
#include "framework/log/ZEventExtension.h"
#include "monetization/ads/AdHelper.h"
#include "screens/upgrades/FactoryPopup.h"
#include "services/abtesting/ABTestingService.h"
#include "services/analytics/AnalyticService.h"
#include "services/haptics/HapticService.h"
#include "shell/ManagerContainer.h"
#include "tutorial/TutorialHelper.h"
#include "tutorial/TutorialManager.h"
#include "ui/PopupManager.h"
#include "world/CoreTutorial.h"
#include "world/factory/FactoryController.h"
#include "world/product/ProductHelper.h"
#include "world/transporter/TransporterController.h"
#include "world/worker/WorkerController.h"

namespace vantrel {
namespace {

// Marks the test as activated and reports the player's variant, if the service allows it. An id
// that the service allows must have a record, as the pointer is dereferenced directly.
template <class TEvent>
void ActivateABTest(std::string_view id) {
    const ABTestingService& service = *Services().ABTesting;
    if (!service.AllowSendActivationEvent<ABTestingDbo>(id))
        return;
    ABTestingDbo& test = *service.GetABTestingDbo<ABTestingDbo>(id);
    test.Status = ABTestingStatus::Activated;
    Analytics().SendEvent(TEvent{.CurrentVariant = fmt::format("{}", test.Variant)});
}

/// A player counts for these tests from the very first factory on.
void ActivateABTests() {
    ActivateABTest<ABWorkerUnlockCostActivationEvent>(ABTestingId::WorkerUnlockCost);
    ActivateABTest<ABOfferDelayActivationEvent>(ABTestingId::OfferDelay);
    if (FeatureConfig::EXPLODING_ANIMATION_ENABLED)
        ActivateABTest<ABExplodingAnimationActivationEvent>(ABTestingId::ExplodingAnimation);
    ActivateABTest<ABTutorialActivationEvent>(ABTestingId::Tutorial);
    ActivateABTest<ABClawMachinev2ActivationEvent>(ABTestingId::ClawMachinev2);
    // What follows happens only while the core tutorial runs; other players stay out of these four
    // tests.
    if (!CoreTutorial::IsActive())
        return;
    CoreTutorial::SendMainEvent(ZAnalyticEventNameParam::TutorialMainV2Factory1Unlock);
    ActivateABTest<ABTutorialArrowActivationEvent>(ABTestingId::TutorialArrow);
    ActivateABTest<ABTutorialPartStartv2ActivationEvent>(ABTestingId::TutorialPartStartv2);
    ActivateABTest<ABTutorialTextActivationEvent>(ABTestingId::TutorialText);
    ActivateABTest<ABSectorTutorialActivationEvent>(ABTestingId::SectorTutorial);
}

// The sector's id has to begin with a number, since std::stoi throws on other text.
void SendFactoryUnlocked(const FactoryDbo& factory) {
    const double earningRate = Managers().IdleCash->GetEarningRate(false);
    Analytics().Adjust->SendEvent_EngagementUnlockFactory({.FactoryNo = factory.GetFactoryNo()});
    Analytics().Firebase->FactoryUnlocked({.FactoryId = factory.GetFactoryNo(),
                                           .SectorId = std::stoi(factory.SectorDbo->Id),
                                           .ProductionSpeed = FactoryDataHelper::GetRealFactoryProductionSpeed(factory),
                                           .EarningRate = earningRate});
}

enum class Among { Bought, All };

/// Whether `candidate` is the first of the workers with the highest score.
bool Leads(const WorkerDbo& candidate, const std::vector<Ref<WorkerController>>& workers, Among among,
           double (*score)(const WorkerModel&)) {
    const WorkerModel* leader = nullptr;
    for (const Ref<WorkerController>& worker : workers) {
        const WorkerModel& model = *worker->Model();
        // The strict comparison keeps the earlier worker on a tie: scores of 3, 5 and 5 make the
        // second worker the leader. With Among::Bought a locked worker is passed over and can
        // never lead; with nobody left the leader stays null and the answer is false.
        if ((among == Among::All || !model.Dbo()->Locked) && (!leader || score(model) > score(*leader)))
            leader = &model;
    }
    return leader && leader->Dbo()->Id == candidate.Id;
}

double UnitPrice(const WorkerModel& worker) {
    return ProductHelper::GetUnitPrice(*worker.Dbo()->ProductDbo, false);
}

} // namespace

void FactoryController::OnBtnUnlockClick() {
    Services().Haptic->PlaySuccessHaptic();
    Unlock();
}

// With the departments already initialized it returns at once, before anything is reported or
// saved.
void FactoryController::Unlock() {
    if (_initializedDepartments)
        return;
    // The state has to change before the view begins, because the view picks its containers by it.
    ChangeLockedState(FactoryLockedState::Unlocked, true);
    SendFactoryUnlocked(Dbo());
    _view->Begin();
    BeginDepartments();
    ZEventExtension::Raise(OnSnapToFactoryEvent, this, {.SlotIndex = Dbo().SlotIndex});
    // During the tutorial the animation plays here only if step 3 is complete; further down, a
    // flag marks it as waiting if that step is in progress.
    if (!TutorialHelper::IsActive() || CoreTutorial::IsStepComplete(3))
        _view->PlayFactoryUnlockAnimation();

    Managers().Tutorial->InvokeStepAction(TutorialActionDataUnlockDepartment(DepartmentType::Factory, Dbo().Id));
    if (IsFirstOfTheGame())
        ActivateABTests();
    CoreTutorial::SendStepCompleted(2, "Factory1Unlock");
    // That step's video would hide the animation.
    if (TutorialHelper::IsActive() && CoreTutorial::IsStepInProgress(3))
        _waitUnlockAnimationForTutorial = true;

    // Needs the new state, as the view does not show the arrow of a locked factory.
    RefreshUpgradePrice();
    Repositories().Factory->Save();
    Services().PlayFab->SendWriteRequest();
}

// Stores the state before telling anyone, since the view's redraw reads it from the saved data.
// Without dispatchEvent the listeners hear nothing, but the view is still redrawn.
void FactoryController::ChangeLockedState(FactoryLockedState state, bool dispatchEvent) {
    Dbo().LockedState = state;
    if (dispatchEvent)
        OnLockStateChangeEvent({.FactoryController = this});
    _view->RefreshState();
}

// The popup opens through the callback handed to the ad, or right here if that call returns false.
void FactoryController::OnBtnUpgradeClick() {
    if (!AdHelper::ShowInterstitialAd(AdPlacementName::NAVIGATION_ADS,
                                      Callback(this, &FactoryController::ShowFactoryPopup)))
        ShowFactoryPopup();
}

void FactoryController::ShowFactoryPopup() {
    // The callbacks hold their own share of the model, so they can still answer when the
    // controller has let go of its _model.
    const Shared<FactoryModel> model = _model;
    FactoryPopupData data;
    data.FactoryDbo = model->Dbo();
    data.OnGetMaxUpgradeCount = [model] { return model->GetMaxPurchasableUpgradeCount(); };
    data.OnGetUpgradePrice = [model](int level) { return model->GetUpgradePrice(level); };
    data.OnGetUpgradeMineralCapacity = [model](int level) { return model->GetMineralCapacity(level); };
    data.OnGetUpgradeProductLineSpeed = [model](int level) { return model->GetProductLineSpeed(level); };
    data.OnUpgrade = [self = Ref(this)](int count) { return self->OnUpgradeComplete(count); };
    data.OnPopupHide = Callback(this, &FactoryController::OnFactoryPopupHide);
    data.RequiredLevel = RefreshAlertData().RequiredFactoryLevel;
    PopupManager::ShowForce(PopupName::FactoryPopup, std::move(data));
}

void FactoryController::OnAlertPopupTransporterButtonPressed() {
    _transporterController->SetAlertData(_model->AlertData);
    _transporterController->ShowTransporterPopup();
}

void FactoryController::OnFactoryPopupHide() {
    // Popups are also closed after the planet has ended.
    if (_model)
        RefreshTutorial();
    Services().PlayFab->SendWriteRequest();
}

// Returns whether the purchase went through. The bottleneck checks are skipped after a refusal,
// which leaves the supply as it was.
bool FactoryController::OnUpgradeComplete(int count) {
    if (!Upgrade(count))
        return false;
    OnSupplyUpgraded();
    return true;
}

// Buys up to `count` levels in one payment, cut off at the last level. At level 95 of 100, a count
// of 10 gives the target 100, and the price covers five levels. The price depends on the level in
// the saved data, so it must be asked before that changes.
bool FactoryController::Upgrade(int count) {
    FactoryDbo& dbo = Dbo();
    const int target = std::min(dbo.Level + count, dbo.MaxLevel);
    const bool isBought = Managers().Currency->BuyWithSoftCurrency(_model->GetUpgradePrice(target));
    if (isBought) {
        // Must stay above the change of level: it keeps the reward level that was ahead before
        // this upgrade, even if the upgrade passes it.
        _model->NextRewardLevel = dbo.GetNextRewardLevel();
        dbo.Level = target;
        dbo.ProductLineSpeed = _model->GetProductLineSpeed(target);
        dbo.MineralCapacity = _model->GetMineralCapacity(target);
        for (const Ref<WorkerController>& worker : _workerControllers)
            worker->SetProductSpeedDuration(dbo.ProductLineSpeed);
        // The refreshes follow the writes above so that they work with the new level, speed and
        // capacity.
        RefreshAlertData();
        Managers().IdleCash->RefreshForCurrentSector();
        Repositories().Factory->Save();
    }
    // Runs after a refused purchase too; the arrow is then set again from the cash at hand.
    RefreshUpgradePrice();
    _view->Refresh();
    InitialDataManager::Instance().RecalculateFactoryData();
    return isBought;
}

// Compares with the cached price, so RefreshUpgradePrice has to run after a change of level. Cash
// equal to the price is enough.
bool FactoryController::AllowHasMinUpgradePrice() const {
    return Managers().Currency->SoftCurrencyValue() >= _model->MinUpgradePrice;
}

// At the last level this still computes a price for the level beyond; the view hides the arrow
// there whatever the result.
void FactoryController::RefreshUpgradePrice() {
    _model->MinUpgradePrice = _model->GetUpgradePrice(Dbo().Level + 1);
    RefreshUpgradeArrow();
}

void FactoryController::RefreshUpgradeArrow() {
    _view->SetUpgradeArrowVisibility(AllowHasMinUpgradePrice());
}

// Returns a reference to the model's field, so a caller that keeps it sees the values of later
// refreshes too.
const InsufficiencyAlertData& FactoryController::RefreshAlertData() {
    return _model->AlertData = Managers().Alert->GetInsufficiencyAlertData(_model->Dbo());
}

const InsufficiencyAlertData& FactoryController::RefreshAlertDataRunStep() {
    return _model->AlertData = Managers().Alert->GetInsufficiencyAlertDataRunStep(_model->Dbo());
}

void FactoryController::OnSupplyUpgraded() {
    CheckWorkerBottleNeck();
    ControlBottleNeck();
}

void FactoryController::ControlBottleNeck() {
    const InsufficiencyAlertData& alert = RefreshAlertData();
    _transporterController->SetAlertData(alert);
    _transporterController->ControlBottleNeck();
    _view->BottleneckExclamationFactory(alert.State);
}

/// Takes back the invitation to tap a worker who is supplied again.
void FactoryController::CheckWorkerBottleNeck() {
    // Only the first worker with an active invitation is looked at, and one who is still
    // bottlenecked keeps it.
    const auto invited = std::ranges::find_if(_workerControllers, [](const Ref<WorkerController>& worker) {
        return worker->Model()->Dbo()->IsWorkerMechActive(WorkerMechState::WorkerClick);
    });
    if (invited != _workerControllers.end() && !(*invited)->IsBottleNecked())
        (*invited)->HideWorkerClickIndicatorAnimation();
}

// The price is negated because Leads looks for the highest score: prices of 40, 10 and 25 become
// -40, -10 and -25, and the second worker leads.
bool FactoryController::IsWorkerDbo_LowestCost(const WorkerDbo& worker) const {
    return Leads(worker, _workerControllers, Among::Bought,
                 [](const WorkerModel& model) { return -model.MinUpgradePrice; });
}

bool FactoryController::IsWorkerDbo_LowestMineralReq(const WorkerDbo& worker) const {
    return Leads(worker, _workerControllers, Among::Bought,
                 [](const WorkerModel& model) { return -model.Dbo()->MineralRequirementPerSecond; });
}

// Locked workers count as well, so the leader may be one the player has yet to buy.
bool FactoryController::IsWorkerDbo_ExpensiveProduct(const WorkerDbo& worker) const {
    return Leads(worker, _workerControllers, Among::All, UnitPrice);
}

bool FactoryController::IsWorkerDbo_HighestGain(const WorkerDbo& worker) const {
    return Leads(worker, _workerControllers, Among::All,
                 [](const WorkerModel& model) { return UnitPrice(model) * model.Dbo()->GetProductProduceDuration(); });
}

} // namespace vantrel
