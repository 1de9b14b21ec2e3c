/*
 * Handles buying a worker, raising its level, and the popup where the player does so. Purchase
 * takes the price unless the worker is free, and CompletePurchase then unlocks the worker, applies
 * its first figures, saves and tells the rest of the game. Upgrades come from the popup through a
 * callback into Upgrade, which pays, moves the level, recomputes the figures and saves. After that
 * the factory's alert data is refreshed, since both the bottleneck checks and the popup's warning
 * depend on it. The model's MinUpgradePrice is a cached price for the next level and has to be
 * renewed whenever the level changes.
 */
#include "backend/ServiceContainer.h"
#include "backend/login/LoginService.h"
#include "backend/service/PlayFabService.h"
#include "data/Config.h"
#include "data/RepositoryManager.h"
#include "data/line/FactoryDataHelper.h"
#include "data/line/ProductDbo.h"
#include "data/line/SectorRepository.h"
#include "data/line/TransporterDbo.h"
#include "data/line/WorkerRepository.h"
#include "data/reward/RewardConfig.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/idle/IdleCashManager.h"
#include "economy/progress/AlertManager.h"
#include "economy/progress/GameFeatureManager.h"
#include "economy/rewards/RewardHelper.h"
#include "economy/taps/ClickUIManager.h"
#include "engine/core/Console.h"
#include "monetization/ads/AdHelper.h"
#include "screens/upgrades/WorkerPopup.h"
#include "services/analytics/AnalyticService.h"
#include "services/haptics/HapticService.h"
#include "shell/ManagerContainer.h"
#include "shell/ReviewManager.h"
#include "tutorial/TutorialHelper.h"
#include "tutorial/TutorialManager.h"
#include "ui/PopupManager.h"
#include "ui/popups/FreeTutorialGemRewardPopup.h"
#include "world/CoreTutorial.h"
#include "world/factory/FactoryController.h"
#include "world/worker/WorkerController.h"

namespace vantrel {
namespace {

constexpr double REVIEW_POPUP_DELAY = 1;
/// Buying this worker of the game's first factory asks the player to link an account.
constexpr int LOGIN_WORKER_SLOT = 6;
/// The step of the store's tutorial that gives gems.
constexpr int GIFT_STEP = StoreTutorialStepId::Step_2;

const std::string& CurrentSectorId() {
    return Repositories().Sector->CurrentSector()->Id;
}

bool IsFirstSector() {
    return CurrentSectorId() == "1";
}

/// Empty unless that is the current popup.
Ref<WorkerPopup> CurrentWorkerPopup() {
    // The pointer form of dynamic_cast gives null for another kind of popup instead of throwing,
    // so callers can simply test the result.
    const Ref<IZPopup>& popup = Managers().Popup->CurrentPopup();
    return popup ? dynamic_cast<WorkerPopup*>(&*popup) : nullptr;
}

} // namespace

// Buying.

void WorkerController::OnBtnPurchaseClick() {
    Services().Haptic->PlaySuccessHaptic();
    Purchase();
}

void WorkerController::Purchase() {
    const WorkerDbo& worker = Dbo();
    // This only asks whether the purchase can go through, so that the tutorial hears of it before
    // the money is taken and the worker is unlocked.
    if (worker.IsFree || Managers().Currency->AllowBuyWithSoftCurrency(worker.Price))
        ReportPurchaseToTutorial();

    // A free worker short-circuits the check, so BuyWithSoftCurrency is not called and nothing is
    // deducted. When payment fails the worker stays locked and only the view is brought up to
    // date.
    if (worker.IsFree || Managers().Currency->BuyWithSoftCurrency(worker.Price))
        CompletePurchase();
    else
        _view->Refresh();

    _model->MinUpgradePrice = _model->GetUpgradePrice(worker.Level + 1);
    _factoryController->RefreshAlertData();
    ShowPopupsAfterPurchase();
}

void WorkerController::ReportPurchaseToTutorial() const {
    Managers().Tutorial->InvokePartAction(TutorialActionDataUnlockDepartment(DepartmentType::Worker, Dbo().Id));
    Managers().Tutorial->InvokeStepAction(TutorialActionDataUnlockDepartment(DepartmentType::Worker, Dbo().Id));
    // The two tutorial actions above go out for a purchase in any sector; the core tutorial's own
    // events are limited to the first sector while that tutorial is running.
    if (!CoreTutorial::IsActive() || !IsFirstSector())
        return;

    if (_model->IsFirstWorker()) {
        CoreTutorial::SendMainEvent(ZAnalyticEventNameParam::TutorialMainV2Worker1Unlock);
        CoreTutorial::SendMainEvent(ZAnalyticEventNameParam::TutorialMainV2Worker1ShowInfo1);
    }
    CoreTutorial::SendStepCompleted(CoreTutorialStepId::Step_7, "Worker1Unlock");
}

// Called before the worker is unlocked, so the speed, bottleneck and earning figures are read from
// the line as it stood before this purchase.
void WorkerController::SendPurchaseAnalytics() const {
    using namespace FactoryDataHelper;
    const WorkerDbo& worker = Dbo();
    const FactoryDbo& factory = *_model->FactoryDbo;
    // Only the configured worker number in the factory at slot 0 counts as an engagement.
    if (_model->FactorySlotIndex == 0 && worker.GetWorkerNo() == Config::WORKER_NO_FOR_ENGAGEMENT)
        Analytics().Adjust->SendEvent_EngagementUnlockWorker({.WorkerNo = worker.GetWorkerNo()});
    // The sector id has to begin with a number, because std::stoi throws when it finds none.
    Analytics().Firebase->WorkerUnlocked(
        {.SectorId = std::stoi(CurrentSectorId()),
         .FactoryId = factory.GetFactoryNo(),
         .WorkerId = worker.GetWorkerNoDefault(),
         .ProductionSpeed = GetRealFactoryProductionSpeed(factory),
         .MineralBottleneck = GetTotalMineralRequirement(factory) > GetMineralReceiving(factory),
         .EarningRate = Managers().IdleCash->GetEarningRate(false),
         .SectorCashPrice = worker.Price});
}

// The data is complete and saved before WorkerPurchasedEvent goes out, so listeners find an
// unlocked worker with its figures in place. The idle earnings are refreshed after them, and the
// view is unlocked last, followed by a fresh setup of its click indicator.
void WorkerController::CompletePurchase() {
    SendPurchaseAnalytics();
    Dbo().Locked = false;
    ApplyLevel(1);
    // Buying the very first worker empties the purse: with 30 left after the price is paid, the
    // balance goes to 0.
    if (IsFirstSector() && _model->IsFirstWorker())
        Managers().Currency->DecreaseSoftCurrency(Managers().Currency->SoftCurrencyValue());
    Repositories().Worker->Save();

    Managers().GameFeature->UpdateGameFeatures(CurrentSectorId(), Dbo().GetWorkerIndex());
    WorkerPurchasedEvent({.FactorySlotIndex = _model->FactorySlotIndex, .WorkerDbo = _model->Dbo()});
    Managers().IdleCash->RefreshForCurrentSector();
    _view->Unlock();
    InitWorkerClick();
}

// The conditions are tested independently, so one purchase can bring up more than one popup. The
// review popup waits for its delay, while the others are requested during this call.
void WorkerController::ShowPopupsAfterPurchase() {
    if (ALlowShowReviewPopup())
        CallAfter(REVIEW_POPUP_DELAY, [this] { ShowReviewPopup(); });
    if (Managers().Booster->AllowFreeRewardPopup())
        Managers().Booster->ShowFreeRewardPopup();
    if (IsFirstSector() && _model->FactorySlotIndex == 0 && Dbo().SlotIndex == LOGIN_WORKER_SLOT)
        LoginService::ShowLoginPopup(false);
}

bool WorkerController::ALlowShowReviewPopup() const {
    return Managers().Review->AllowShowReviewPopup(_model->FactoryDbo->SlotIndex, Dbo().SlotIndex);
}

void WorkerController::ShowReviewPopup() {
    Managers().Review->ShowReviewPopup();
}

// The view does not learn of the new state by itself, so it is refreshed here.
void WorkerController::ChangePurchaseState(WorkerPurchaseState state) {
    Dbo().PurchaseState = state;
    _view->Refresh();
}

void WorkerController::OnCapsuleOpened() {
    // The false stands for a call that is not from the loop, which gives the invitation its
    // default or bottleneck duration.
    if (Managers().ClickUI->AllowShowWorkerClickIndicatorAnimation(Dbo().Id))
        ShowWorkerClickIndicatorAnimation(false);
    Managers().Tutorial->InvokeStepAction(TutorialActionDataWorkerShown(
        std::to_string(_model->FactoryDbo->GetFactoryNo()), std::to_string(Dbo().GetWorkerNo())));
    // Covers a gift step that is already under way when the capsule opens. OnTutorialStepStart
    // covers one that begins later.
    if (!TutorialHelper::IsStepInProgress(TutorialPartId::Store, GIFT_STEP))
        return;
    ShowFreeGemGift();
    Analytics().Firebase->TutorialStepComplete({.PartId = "Store", .StepId = "1", .StepName = "WorkerUnlocked"});
}

void WorkerController::OnTutorialStepStart() {
    // The handler is given no step, so it asks whether the gift's step is the one now in progress.
    if (TutorialHelper::IsStepInProgress(TutorialPartId::Store, GIFT_STEP))
        ShowFreeGemGift();
}

void WorkerController::ShowFreeGemGift() const {
    PopupManager::ShowForce(
        PopupName::FreeTutorialGemRewardPopup,
        FreeTutorialGemRewardPopupData{.RewardData = {.Title = "WE HAVE A GIFT FOR YOU",
                                                      .DescriptionFirst = "Free Gem",
                                                      .Amount = fmt::format("{}", GetFreeRewardAmount())}});
}

// A sector without a reward config, or a config without this gift, gives an amount of 0.
double WorkerController::GetFreeRewardAmount() const {
    const Shared<RewardConfig> config = RewardHelper::GetRewardConfig(CurrentSectorId());
    const auto gift = config ? config->GetTutorialRewardConfig(TutorialPartId::Store, GIFT_STEP) : nullptr;
    return gift ? gift->Reward->Amount : 0;
}

// Upgrading.

void WorkerController::OnSoftCurrencyChanged() {
    RefreshUpgradeArrow();
    const WorkerDbo& worker = Dbo();
    if (worker.Locked && worker.PurchaseState == WorkerPurchaseState::Available && !_view->IsPurchaseButtonCurrent())
        _view->Refresh();
}

bool WorkerController::AllowHasMinUpgradePrice() const {
    // A balance equal to the price is enough: 100 pays for an upgrade that costs 100. The price is
    // the cached one, so this is cheap enough to ask at each currency change.
    return Managers().Currency->SoftCurrencyValue() >= _model->MinUpgradePrice;
}

void WorkerController::RefreshUpgradeArrow() {
    _view->SetUpgradeArrowVisibility(AllowHasMinUpgradePrice());
}

// Writes the figures that follow from a level, but does not set the level itself. The last line
// prices the level after worker.Level, so Upgrade has to store the new level before calling this.
void WorkerController::ApplyLevel(int level) {
    WorkerDbo& worker = Dbo();
    worker.MineralRequirementPerSecond = _model->GetRequireMineralCountPerSecond(level);
    worker.ProductProducePerSecond = _model->GetProductProduceCountPerSecond(level);
    worker.ProductDbo->UnitPrice = worker.CalculateNthLevelWorkersProductPrice(level);
    _model->MinUpgradePrice = _model->GetUpgradePrice(worker.Level + 1);
}

bool WorkerController::Upgrade(int level, UpgradeStepControlStepCount stepCount) {
    WorkerDbo& worker = Dbo();
    // The highest level caps the request: a worker at level 95 of 100 that is asked to rise by 10
    // ends at 100. The price below is for that capped target, while the event still reports the
    // 10.
    const int target = std::min(worker.MaxLevel, worker.Level + level);
    // A negative count would take levels away and pay for them.
    const bool isBought = level >= 0 && Managers().Currency->BuyWithSoftCurrency(_model->GetUpgradePrice(target));
    // The price was worked out from the old level, so the level moves only after payment. Saving
    // comes before the event, which means listeners act on data that is already stored.
    if (isBought) {
        worker.Level = target;
        ApplyLevel(target);
        Managers().IdleCash->RefreshForCurrentSector();
        Repositories().Worker->Save();
        WorkerUpgradeEvent({.FactorySlotIndex = _model->FactoryDbo->SlotIndex,
                            .WorkerDbo = _model->Dbo(),
                            .StepCount = stepCount,
                            .LevelCount = level});
    }

    _view->Refresh();
    // IsBottleNecked reads the factory's AlertData, so this refresh has to come before the check
    // below.
    _factoryController->RefreshAlertData();
    // Repeats the popup's last chosen step from the level the worker now has, so the warning looks
    // ahead from there.
    SetTempAlertData(_model->LastSelectedStep);
    if (IsBottleNecked())
        WorkerBottleNeckCreatedEvent();
    return isBought;
}

// Compares with the requirement from the factory's last alert refresh. Meeting it exactly is
// enough: level 5 against a required 5 is no bottleneck.
bool WorkerController::IsTransporterBottleNecked() const {
    return _model->FactoryDbo->TransporterDbo->Level < _factoryController->Model()->AlertData.RequiredTransporterLevel;
}

// The same strict comparison, made for the factory's own level.
bool WorkerController::IsFactoryBottleNecked() const {
    return _model->FactoryDbo->Level < _factoryController->Model()->AlertData.RequiredFactoryLevel;
}

// The popup.

void WorkerController::OnBtnUpgradeClick() {
    // When an ad is shown, the popup is left to the ad's callback; when none is, it opens right
    // away. Calling it in both cases would ask for the popup twice.
    if (!AdHelper::ShowInterstitialAd(AdPlacementName::NAVIGATION_ADS,
                                      Callback(this, &WorkerController::ShowWorkerPopup)))
        ShowWorkerPopup();
}

void WorkerController::ShowWorkerPopup() {
    // An ad can delay this call, and another popup may have opened in the meantime. It is not
    // covered over.
    if (Managers().Popup->CurrentPopup())
        return;
    PopupManager::ShowForce(PopupName::WorkerPopup, CreateWorkerPopupData());

    // ShowForce is not relied on to have put the popup up: the current popup is looked up, and if
    // it is of another kind the ids are logged and nothing more is done.
    _workerPopup = CurrentWorkerPopup();
    if (!_workerPopup) {
        Console::Log(fmt::format("ShowWorkerPopup - (FactoryId: {}) (WorkerSlotIndex: {})", _model->FactoryDbo->Id,
                                 Dbo().SlotIndex));
        Console::Log("ShowWorkerPopup - WorkerPopup is NULL!");
        return;
    }
    _workerPopup->CheckMaxState();
    // Starts the warning from the step the popup has selected, which also becomes LastSelectedStep
    // for later upgrades.
    SetTempAlertData(_workerPopup->UpgradeStepControlStepCount());
}

WorkerPopupData WorkerController::CreateWorkerPopupData() {
    const WorkerDbo& worker = Dbo();
    const FactoryController& factory = *_factoryController;

    WorkerPopupData data;
    data.FactoryDbo = _model->FactoryDbo;
    data.WorkerDbo = _model->Dbo();
    // The alert data is handed over as it stands now. Later changes reach the open popup through
    // SetTempAlertData.
    data.AlertData = factory.Model()->AlertData;
    // These queries hold the model itself and not this controller, so they still have a model to
    // ask after OnEnd has set _model to null.
    data.OnGetMaxUpgradeCount = [model = _model] { return model->GetMaxUpgradeCount(); };
    data.OnGetUpgradePrice = [model = _model](int level) { return model->GetUpgradePrice(level); };
    data.OnGetMaxProcessedMineralPerSecond = [model = _model](int level) {
        return model->GetRequireMineralCountPerSecond(level);
    };
    data.OnGetProductSoftValue = [model = _model](int level) { return model->GetProductSoftCurrencyValue(level); };
    data.OnGetProductProduceCountPerSecond = [model = _model](int level) {
        return model->GetProductProduceCountPerSecond(level);
    };
    // The popup gets Upgrade's answer back, so it can tell a paid upgrade from one the player
    // could not afford.
    data.OnUpgrade = [self = Ref(this)](int count, UpgradeStepControlStepCount step) {
        return self->OnUpgradeComplete(count, step);
    };
    data.OnPopupHide = Callback(this, &WorkerController::OnWorkerPopupHide);
    data.OnRequestAlertPopupFactoryDbo = Callback(this, &WorkerController::OnRequestAlertPopupFactoryDbo);
    data.NextWorkerDbo = Repositories().Worker->GetNextWorkerDbo(worker);
    data.PreviousWorkerDbo = Repositories().Worker->GetPreviousWorkerDbo(worker);
    data.IsLowestCost = factory.IsWorkerDbo_LowestCost(worker);
    data.IsLowestMineralReq = factory.IsWorkerDbo_LowestMineralReq(worker);
    data.IsExpensiveProduct = factory.IsWorkerDbo_ExpensiveProduct(worker);
    data.IsHighestGain = factory.IsWorkerDbo_HighestGain(worker);
    data.HasWarning = data.AlertData.State != InsufficiencyAlertState::None;
    return data;
}

bool WorkerController::OnUpgradeComplete(int upgradeCount, UpgradeStepControlStepCount stepCount) {
    return Upgrade(upgradeCount, stepCount);
}

void WorkerController::OnWorkerPopupHide() {
    // Each upgrade saves through the repository, but the write request to PlayFab is made from
    // here, when the popup closes, and not in Upgrade.
    Services().PlayFab->SendWriteRequest();
}

void WorkerController::OnRequestAlertPopupFactoryDbo(UpgradeStepControlStepCount step) {
    SetTempAlertData(step);
}

int WorkerController::GetTargetLevel(UpgradeStepControlStepCount step) const {
    // Each step is held to the highest level, so X10 at level 95 of 100 gives 100 and not 105.
    const auto after = [&worker = Dbo()](int levels) { return std::min(worker.MaxLevel, worker.Level + levels); };
    switch (step) {
    case UpgradeStepControlStepCount::X1: return after(1);
    case UpgradeStepControlStepCount::X10: return after(10);
    case UpgradeStepControlStepCount::X50: return after(50);
    case UpgradeStepControlStepCount::MAX: break;
    }
    // Reached only by MAX, or by a value outside the cases: the count comes from the model and is
    // held to the same limit.
    const int level = after(_model->GetMaxUpgradeCount());
    Console::Log(fmt::format("Max Level: {}", level));
    return level;
}

void WorkerController::SetTempAlertData(UpgradeStepControlStepCount step) {
    // Remembered even when no worker popup is open, because Upgrade passes it back in.
    _model->LastSelectedStep = step;
    // Takes this worker's present share out of the factory's total and puts in its share at the
    // target level, so that it is not counted twice. With a total of 100, a share of 20 now and 35
    // at the target, the need is 115.
    const double need = _model->FactoryDbo->GetTotalMineralRequirementPerSecond() -
                        _model->GetRequireMineralCountPerSecond(Dbo().Level) +
                        _model->GetRequireMineralCountPerSecond(GetTargetLevel(step));
    // The popup is looked up afresh because it may have closed or been replaced since the last
    // call. Without one there is nobody to warn.
    _workerPopup = CurrentWorkerPopup();
    if (_workerPopup)
        _workerPopup->ChangeAlertData(Managers().Alert->GetInsufficiencyAlertData(_model->FactoryDbo, need));
}

} // namespace vantrel
