/*
 * Keeps one factory producing between OnBegin and OnEnd. The timer gathers time for RunStep, which
 * steps the transporter, draws minerals from the storage, credits each working worker with its
 * share of product and then steps the workers. Results come back as events: deliveries refill the
 * storage, sales become soft currency, and purchases and upgrades are passed on and followed by a
 * check of the supply. The stock itself lives in the FactoryDbo, while two flags tie an empty
 * storage to the transporter's round. Transporter and workers are set up only for an unlocked
 * factory, so code that uses them must allow for their absence.
 */
#include "world/factory/FactoryController.h"

#include "data/Config.h"
#include "data/RepositoryManager.h"
#include "data/line/FactoryRepository.h"
#include "data/line/SectorDataHelper.h"
#include "data/line/WorkerDbo.h"
#include "data/tutorial/TutorialActionData.h"
#include "economy/boosters/BoosterHelper.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/taps/ClickUIManager.h"
#include "engine/core/Console.h"
#include "engine/scene/Binder.h"
#include "framework/log/ZLog.h"
#include "framework/timer/TimerContainer.h"
#include "screens/upgrades/UpgradeStepControl.h"
#include "services/abtesting/ABStrategySelectors.h"
#include "services/analytics/AnalyticService.h"
#include "shell/ManagerContainer.h"
#include "shell/MvcFactory.h"
#include "tutorial/TutorialManager.h"
#include "world/CoreTutorial.h"
#include "world/Department.h"
#include "world/product/ProductController.h"
#include "world/transporter/TransporterController.h"
#include "world/worker/WorkerController.h"

namespace vantrel {

REGISTER_COMPONENT(FactoryController);

namespace {

/// Cash for the beginner's first upgrades, each time that the storage runs out.
constexpr double TUTORIAL_GIFT = 100;
/// The tutorial calls a storage full when no more minerals than this are missing.
constexpr double TUTORIAL_FULL_MARGIN = 25;

void Log(std::string_view text) {
    ZLog::Log(text, ZLogName::FactoryController);
}

// A malfunction shuts a worker out of a step in three places: it gets no share of product, its own
// step is skipped, and its state becomes Sleep.
bool IsBrokenDown(const WorkerDbo& worker) {
    return worker.IsWorkerMechActive(WorkerMechState::WorkerMalfunction);
}

// The chosen step size picks the event and the number of levels travels as its value, so X10 with
// 10 levels sends the X10 event with 10. There is no default: a new step size sends nothing until
// it gets a case here.
void SendUpgradeMultiplier(UpgradeStepControlStepCount stepCount, float levels) {
    switch (stepCount) {
    case UpgradeStepControlStepCount::X1:
        return Analytics().SendEvent(WorkerUpgradeMultiplierX1AnalyticEvent{.UpgradeMultiplierValue = levels});
    case UpgradeStepControlStepCount::X10:
        return Analytics().SendEvent(WorkerUpgradeMultiplierX10AnalyticEvent{.UpgradeMultiplierValue = levels});
    case UpgradeStepControlStepCount::X50:
        return Analytics().SendEvent(WorkerUpgradeMultiplierX50AnalyticEvent{.UpgradeMultiplierValue = levels});
    case UpgradeStepControlStepCount::MAX:
        return Analytics().SendEvent(WorkerUpgradeMultiplierMaxAnalyticEvent{.UpgradeMultiplierValue = levels});
    }
}

} // namespace

void FactoryController::OnBegin() {
    const FactoryDbo& dbo = Dbo();
    // The repair comes before the view and the workers begin, so that they start from the
    // corrected purchase states.
    BugFix_Workers();
    _view->SetController(*this);
    _view->Begin();
    Log(fmt::format("OnBegin: ({}) (MineralStorage:{}) (MineralCapacity:{})", dbo.Id, dbo.MineralStorage,
                    dbo.MineralCapacity));

    _timer = TimerContainer::Instance().CreateTimer(dbo.Id);
    // The order matters: OnAddEvents subscribes to _timer, so the timer has to exist by now, and
    // it starts only once its tick has a listener.
    AddEvents();
    _timer->StartTimer(0, Config::FACTORY_TIMER_STEP, true);

    if (dbo.IsUnlocked()) {
        BeginDepartments();
        _view->OnRequestAvailableWorkerIndicatorInitialize();
        _view->PlayWorkerContainerPumpAnimation();
    }
    if (!dbo.WorkerDboList.empty() && !dbo.WorkerDboList.front()->Locked)
        _view->PlayPumpAnimation();
    RefreshTutorial();
}

void FactoryController::OnEnd() {
    Log(fmt::format("OnEnd: ({})", Dbo().Id));
    // The flag tells whether BeginDepartments has run, and is cleared in the same move. For a
    // factory that was never unlocked there is no transporter to end, and EndTransporter would go
    // through an empty reference.
    if (std::exchange(_initializedDepartments, false)) {
        EndTransporter();
        EndWorkers();
    }
    RemoveEvents();
    for (const auto& product : _view->ProductContainer().Children())
        product->Destroy();
    _view->End();
    // This comes last because Dbo() reads through the model. An empty model is also what makes a
    // late timer tick return at once.
    _model = nullptr;
}

void FactoryController::OnAddEvents() {
    _timer->OnTick.Add(this, &FactoryController::OnTimerTick);
    _view->OnUnlockButtonClickEvent.Add(this, &FactoryController::OnBtnUnlockClick);
    _view->BtnUpgradeClickEvent.Add(this, &FactoryController::OnBtnUpgradeClick);
    Managers().Currency->OnSoftCurrencyChangedEvent.Add(this, &FactoryController::RefreshUpgradeArrow);
    Managers().Booster->OnBoosterActivatedEvent.Add(this, &FactoryController::RefreshAlertData);
    Managers().Booster->OnBoosterFinishedEvent.Add(this, &FactoryController::RefreshAlertData);
    TutorialManager& tutorial = *Managers().Tutorial;
    tutorial.OnTutorialInitializationCompletedEvent.Add(this, &FactoryController::OnTutorialInitializationCompleted);
    tutorial.OnTutorialStepStartEvent.Add(this, &FactoryController::RefreshTutorial);
    tutorial.OnTutorialPartCompleteEvent.Add(this, &FactoryController::RefreshUpgradeArrow);
}

// Mirrors OnAddEvents entry for entry. A subscription added there needs its removal here, or the
// event keeps calling a controller whose model is gone.
void FactoryController::OnRemoveEvents() {
    _timer->OnTick.RemoveAll(this);
    _view->OnUnlockButtonClickEvent.RemoveAll(this);
    _view->BtnUpgradeClickEvent.RemoveAll(this);
    Managers().Currency->OnSoftCurrencyChangedEvent.RemoveAll(this);
    Managers().Booster->OnBoosterActivatedEvent.RemoveAll(this);
    Managers().Booster->OnBoosterFinishedEvent.RemoveAll(this);
    TutorialManager& tutorial = *Managers().Tutorial;
    tutorial.OnTutorialInitializationCompletedEvent.RemoveAll(this);
    tutorial.OnTutorialStepStartEvent.RemoveAll(this);
    tutorial.OnTutorialPartCompleteEvent.RemoveAll(this);
}

bool FactoryController::IsFirstOfTheGame() const {
    return Dbo().SlotIndex == 0 && SectorDataHelper::IsFirstSector();
}

/// A save may lack the offer of the worker after the last one bought.
void FactoryController::BugFix_Workers() {
    if (!Dbo().IsUnlocked())
        return;
    const SharedList<WorkerDbo>& workers = Dbo().WorkerDboList;
    // Searching from the back finds the highest bought slot. With slots 0 to 2 bought out of five,
    // it stops at 2 and slot 3 is put on offer. Nothing happens when no worker is bought or when
    // the last slot already is.
    const auto last = std::find_if(workers.rbegin(), workers.rend(), [](const Shared<WorkerDbo>& worker) {
        return !worker->Locked && worker->PurchaseState == WorkerPurchaseState::Available;
    });
    if (last == workers.rend() || (*last)->SlotIndex + 1 >= std::ssize(workers))
        return;
    WorkerDbo& next = *workers.at((*last)->SlotIndex + 1);
    next.PurchaseState = WorkerPurchaseState::Available;
    Repositories().Factory->Save();
    Console::Log(fmt::format("BUG FIX! (WorkerPurchaseState_Available: {})", next.Id));
}

// The supply check comes last because it shows its result on the transporter and looks at the
// workers, so both must be in place.
void FactoryController::BeginDepartments() {
    Log("BeginDepartments");
    BeginTransporter();
    BeginWorkers();
    _initializedDepartments = true;
    ControlBottleNeck();
}

void FactoryController::BeginTransporter() {
    Log("BeginTransporter");
    const auto model = MvcFactory::Instance().CreateModel<TransporterModel>(Dbo().TransporterDbo);
    model->ViewOrderInLayer = _model->ViewOrderInLayer;

    _transporterController = _view->TransporterController;
    vantrel::TransporterController& transporter = *_transporterController;
    transporter.SetModel(model);
    transporter.SetFactory(*this);
    transporter.SetAlertData(_model->AlertData);
    // The handlers are attached before Begin, so that events raised while the transporter starts
    // are not missed.
    transporter.OnMineralDeployEvent.Add(this, &FactoryController::OnTransporterControllerMineralDeploy);
    transporter.OnStateChangeEvent.Add(this, &FactoryController::OnTransporterControllerStateChange);
    transporter.OnBtnUpgradeClickEvent.Add(this, &FactoryController::OnSupplyUpgraded);
    transporter.Begin();
}

void FactoryController::BeginWorkers() {
    Log("BeginWorkers");
    const vantrel::Node& sellPoint = _view->SellPoint();
    _workerControllers.clear();
    // Controllers are looked up by slot but stored in list order. Other methods index
    // _workerControllers by slot, for example slot + 1 after a purchase, so WorkerDboList has to
    // stay in slot order without gaps.
    for (const Shared<WorkerDbo>& dbo : Dbo().WorkerDboList) {
        const auto model = MvcFactory::Instance().CreateModel<WorkerModel>(dbo);
        model->ViewOrderInLayer = _model->ViewOrderInLayer / 2;
        model->FactorySlotIndex = Dbo().SlotIndex;
        model->FactorySellPointLocalX = sellPoint.LocalPosition().X;

        WorkerController& worker = *_view->WorkerControllers().at(dbo->SlotIndex);
        worker.SetModel(model);
        worker.SetFactory(*this);
        worker.SetProductSpeedDuration(Dbo().ProductLineSpeed);
        worker.View()->ProductContainer = &_view->ProductContainer();
        _workerControllers.emplace_back(&worker);
        worker.WorkerPurchasedEvent.Add(this, &FactoryController::OnWorkerPurchased);
        worker.WorkerUpgradeEvent.Add(this, &FactoryController::OnWorkerUpgrade);
        worker.ProductSoldEvent.Add(this, &FactoryController::OnProductSold);
        worker.WorkerBottleNeckCreatedEvent.Add(this, &FactoryController::OnBottleNeckCreated);
        worker.Begin();
    }
}

void FactoryController::EndTransporter() {
    Log("EndTransporter");
    _transporterController->OnMineralDeployEvent.RemoveAll(this);
    _transporterController->OnStateChangeEvent.RemoveAll(this);
    _transporterController->OnBtnUpgradeClickEvent.RemoveAll(this);
    _transporterController->End();
    _transporterController = nullptr;
}

void FactoryController::EndWorkers() {
    Log("EndWorkers");
    for (const Ref<WorkerController>& worker : _workerControllers) {
        // Unsubscribing before End keeps events raised during the shutdown from reaching a factory
        // that is being taken down.
        worker->WorkerPurchasedEvent.RemoveAll(this);
        worker->WorkerUpgradeEvent.RemoveAll(this);
        worker->ProductSoldEvent.RemoveAll(this);
        worker->WorkerBottleNeckCreatedEvent.RemoveAll(this);
        worker->End();
    }
    _workerControllers.clear();
}

void FactoryController::OnTimerTick(float elapsed) {
    // The model is gone when an earlier handler of this tick has ended the planet.
    if (!_model || !Dbo().IsUnlocked())
        return;
    _elapsedTime += elapsed;
    if (_elapsedTime >= Config::FACTORY_TIMER_STEP)
        RunStep();
}

/// Takes all the time that has gathered: a long frame makes one long step.
void FactoryController::RunStep() {
    const FactoryDbo& dbo = Dbo();
    const bool isUnlimited = BoosterHelper::HasBooster(BoosterCategory::Booster, BoosterType::Unlimited_Mineral);
    _model->Mode = isUnlimited ? FactoryMode::UnlimitedMineral : FactoryMode::Normal;

    // At 10 minerals a second and 0.2 seconds gathered, the step needs 2. A storage of 5 covers
    // that. A storage of 1.5 does not, so the need shrinks to 1.5 and the step cannot draw more
    // than there is.
    const double total = dbo.GetTotalMineralRequirementPerSecond();
    double need = total * _elapsedTime;
    if (isUnlimited || dbo.MineralStorage >= need) {
        _mineralRequirementType = FactoryMineralRequirementType::Enough;
    } else {
        _mineralRequirementType = FactoryMineralRequirementType::NotEnough;
        need = dbo.MineralStorage;
    }

    // What arrives now counts from the next step.
    if (_transporterController)
        _transporterController->RunStep(_elapsedTime);

    // Asked after the transporter's step, because a delivery in that step may have just set
    // _waitForDeploy. While it is set, nothing is drawn and the workers are neither stepped nor
    // given a new state. Unlimited minerals override the wait and leave the storage untouched.
    if (isUnlimited || !_waitForDeploy) {
        if (!isUnlimited)
            DecreaseStorage(need);
        RunStep_ProductFraction(need, total);
        RunStep_Workers();
    }
    _view->MoveSlider(dbo.MineralStorage, dbo.MineralCapacity);
    _view->Refresh();
    _elapsedTime = 0;
}

// In a shortage the workers share in proportion to their demand. If 1.5 minerals are left, the
// total is 10 a second and a worker takes 4 at a ratio of 1, it gets 4 * 1.5 / 10 = 0.6, where a
// full step of 0.2 seconds would give 0.8. The total is not zero on that path: with no demand the
// need is 0, which any storage covers.
void FactoryController::RunStep_ProductFraction(double need, double total) {
    const bool isEnough = _mineralRequirementType == FactoryMineralRequirementType::Enough;
    for (const Ref<WorkerController>& worker : _workerControllers) {
        const WorkerDbo& dbo = *worker->Model()->Dbo();
        if (dbo.Locked || IsBrokenDown(dbo))
            continue;
        const double perSecond = worker->Model()->GetProductProduceRatio() * dbo.MineralRequirementPerSecond;
        worker->IncreaseProductFraction(isEnough ? perSecond * _elapsedTime : perSecond * need / total);
    }
}

void FactoryController::RunStep_Workers() {
    for (const Ref<WorkerController>& worker : _workerControllers) {
        const WorkerDbo& dbo = *worker->Model()->Dbo();
        if (dbo.Locked)
            continue;
        if (!IsBrokenDown(dbo))
            worker->RunStep(_elapsedTime);
        worker->SetState(GetWorkerState(dbo));
    }
}

// The order of the tests decides: a locked worker stays Locked even in a shortage, and a breakdown
// means Sleep even with a full storage. Ready is left for the time before the first verdict.
WorkerState FactoryController::GetWorkerState(const WorkerDbo& worker) const {
    if (worker.Locked)
        return WorkerState::Locked;
    if (IsBrokenDown(worker) || _mineralRequirementType == FactoryMineralRequirementType::NotEnough)
        return WorkerState::Sleep;
    return _mineralRequirementType == FactoryMineralRequirementType::Enough ? WorkerState::Running : WorkerState::Ready;
}

void FactoryController::DecreaseStorage(double value) {
    double& storage = Dbo().MineralStorage;
    // Only the first time the storage runs out in a transporter round does this branch run. It
    // sets the storage to exactly 0, dropping any rounding remainder, and reports to the tutorial
    // once. The flag falls when the transporter goes back to collecting.
    if (IsUsedUp(storage - value) && !_onLastEmptyFlag) {
        _onLastEmptyFlag = true;
        storage = 0;
        if (CoreTutorial::IsActive())
            ReportEmptyStorageToTutorial();
    } else {
        storage -= value;
    }
    _view->Refresh();
}

void FactoryController::ReportEmptyStorageToTutorial() {
    if (CoreTutorial::IsStepInProgress(8)) {
        if (IsFirstOfTheGame())
            CoreTutorial::SendMainEvent(ZAnalyticEventNameParam::TutorialMainV2Worker1ShowInfo2);
        CoreTutorial::SendStepCompleted(8, "Worker1Produce");
    }
    Managers().Tutorial->InvokeStepAction(
        TutorialActionDataFactoryStorageChange(Dbo().Id, TutorialActionFactoryStorageChangeState::Empty));
    Managers().Currency->IncreaseSoftCurrency(TUTORIAL_GIFT);
    // Asked only after the action and the gift, so a change of step made during those calls
    // already counts here.
    if (CoreTutorial::IsStepInProgress(9))
        CoreTutorial::SendStepCompleted(9, "Worker1Sleep");
}

void FactoryController::IncreaseStorage(double value) {
    FactoryDbo& dbo = Dbo();
    // What does not fit is lost: 90 stored plus 30 delivered at a capacity of 100 gives 100. In
    // the tutorial, that same capacity already counts as full from 75.
    dbo.MineralStorage = std::min(dbo.MineralStorage + value, dbo.MineralCapacity);
    if (CoreTutorial::IsStepInProgress(5) &&
        std::nearbyint(dbo.MineralCapacity) <= dbo.MineralStorage + TUTORIAL_FULL_MARGIN) {
        Managers().Tutorial->InvokeStepAction(
            TutorialActionDataFactoryStorageChange(dbo.Id, TutorialActionFactoryStorageChangeState::Full));
        CoreTutorial::SendStepCompleted(5, "Transporter1Deploy");
    }
    _view->Refresh();
}

// Both sides are cut to hundredths before they are compared: 99.999 of 100 is not full, while
// 100.001 of 100.004 is, since both become 10000.
bool FactoryController::IsStorageFull() const {
    // Capacities outgrow every integer.
    return _model->Mode == FactoryMode::UnlimitedMineral ||
           std::trunc(Dbo().MineralStorage * 100) >= std::trunc(Dbo().MineralCapacity * 100);
}

bool FactoryController::HasUnlockedWorker() const {
    if (_workerControllers.empty())
        return false;
    const WorkerState state = _workerControllers.front()->State();
    return state != WorkerState::Locked && state != WorkerState::Ready;
}

void FactoryController::ShowWorkerClickIndicatorOnLastUnlocked(bool fromLoop) {
    // The index is negative when no worker is unlocked, so it is tested before it is used on
    // either list.
    const int index = _model->GetLastUnlockedWorkerIndex();
    if (index >= 0 && Managers().ClickUI->AllowShowWorkerClickIndicatorAnimation(Dbo().WorkerDboList.at(index)->Id))
        _workerControllers.at(index)->ShowWorkerClickIndicatorAnimation(fromLoop);
}

void FactoryController::OnTransporterControllerMineralDeploy(const TransporterMineralDeployEventArgs& args) {
    if (CoreTutorial::IsActive() || CoreTutorial::IsStepInProgress(4))
        Managers().Tutorial->InvokeStepAction(TutorialActionDataTransporterDeploy(Dbo().Id));
    if (CoreTutorial::IsStepInProgress(5) && _model->IsStorageEmpty())
        CoreTutorial::SendMainEvent(ZAnalyticEventNameParam::TutorialMainV2Transporter1InfoBubble);
    // This has to be read before IncreaseStorage, which would hide that the delivery found the
    // storage empty. The wait lets the stock build up instead of being used as it arrives.
    if (IsUsedUp(Dbo().MineralStorage))
        _waitForDeploy = true;
    IncreaseStorage(args.MineralCount);
    if (IsStorageFull())
        _model->IsOutOfSpace = true;
}

void FactoryController::OnTransporterControllerStateChange(const TransporterStateChangeEventArgs& args) {
    // Any change of state ends the out-of-space mark, but only a return to collecting lets
    // production resume and arms the empty-storage report again.
    _model->IsOutOfSpace = false;
    if (args.State == TransporterState::Collect || args.State == TransporterState::Collect_Idle)
        _waitForDeploy = _onLastEmptyFlag = false;
}

void FactoryController::OnWorkerPurchased(const WorkerPurchasedEventArgs& args) {
    const int slot = args.WorkerDbo->SlotIndex;
    const int workerCount = static_cast<int>(_workerControllers.size());
    if (slot == 0)
        _view->PlayPumpAnimation();
    // The last worker has no successor: in a factory of five, slot 4 gives 5 and nothing more is
    // offered. Otherwise the purchase puts the next slot on sale.
    if (slot + 1 != workerCount) {
        _workerControllers.at(slot + 1)->ChangePurchaseState(WorkerPurchaseState::Available);
        ABStrategySelectorFactory::Create<ABClawMachinev2StrategySelector>().ChangeMiniGameIndicatorState(
            Dbo(), workerCount,
            [this](int index) { _workerControllers.at(index)->View()->ABClawMachinev2ChangeMiniGameIndicatorState(); });
    }
    _view->PlayWorkerContainerPumpAnimation();
    // Listeners hear of the purchase once the next worker is on offer, but before the supply is
    // checked again.
    WorkerPurchasedEvent(args);
    ControlBottleNeck();
}

void FactoryController::OnWorkerUpgrade(const WorkerUpgradeEventArgs& args) {
    SendUpgradeMultiplier(args.StepCount, static_cast<float>(args.LevelCount));
    WorkerUpgradeEvent(args);
    ControlBottleNeck();
}

void FactoryController::OnProductSold(const ProductSoldEventArgs& args) {
    Managers().Currency->IncreaseSoftCurrency(args.ProductController->Data().UnitPrice);
    _view->PlayCoinAnimation();
}

void FactoryController::OnBottleNeckCreated() {
    // Clearing the indicator on every unlocked worker first leaves at most the last unlocked one
    // showing it.
    for (const Ref<WorkerController>& worker : _workerControllers)
        if (!worker->Model()->Dbo()->Locked)
            worker->HideWorkerClickIndicatorAnimation();
    ShowWorkerClickIndicatorOnLastUnlocked(false);
}

void FactoryController::OnTutorialInitializationCompleted() {
    RefreshTutorial();
    RefreshUpgradeArrow();
}

void FactoryController::RefreshTutorial() {
    // The unlock that waited for the story plays now, and brings the tutorial back when it ends. Without it, as after
    // a start during the story, nothing else would.
    if (CoreTutorial::IsStepComplete(3) && Dbo().IsUnlocked()) {
        // The exchange clears the flag as it reads it, so the postponed animation plays once,
        // however often tutorial steps start afterwards.
        if (std::exchange(_waitUnlockAnimationForTutorial, false))
            _view->PlayFactoryUnlockAnimation();
        else if (CoreTutorial::IsStepInProgress(4))
            Managers().Tutorial->ShowContent(true);
    }
    _view->RefreshTutorial();
}

} // namespace vantrel
