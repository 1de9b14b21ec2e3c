/*
 * Draws one worker from its model and plays the passage from a shut capsule to an open one. Init
 * redraws the whole state and may be run again at will; it serves the beginning, each refresh and
 * the end of an unlock. Clicks are passed on as events, and the owner calls Unlock once the data
 * says the worker is bought. From there either the lock and door animations or an explosion lead
 * to OnCapsuleOpened. While the core tutorial is active, its rules are laid over the normal button
 * state, so they have to be applied after it.
 */
#include "world/worker/WorkerView.h"

#include "backend/ServiceContainer.h"
#include "data/Config.h"
#include "data/RepositoryManager.h"
#include "data/line/SectorRepository.h"
#include "economy/currency/CurrencyManager.h"
#include "engine/animation/Particles.h"
#include "engine/input/Screen.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "framework/ui/AnimEventHandler.h"
#include "framework/util/ZDoubleExtension.h"
#include "framework/widgets/ZButton.h"
#include "services/abtesting/ABStrategySelectors.h"
#include "services/abtesting/ABTestingService.h"
#include "shell/AudioManager.h"
#include "shell/ManagerContainer.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialStepId.h"
#include "ui/components/SectorCashIconComponent.h"
#include "ui/effects/ShakeComponent.h"
#include "ui/indicators/WorkerClickIndicator.h"
#include "ui/indicators/WorkerHeatUpIndicator.h"
#include "ui/indicators/WorkerMalfunctionIndicator.h"
#include "ui/tooltips/TooltipInvokerComponent.h"
#include "world/CoreTutorial.h"
#include "world/Department.h"
#include "world/worker/WorkerViewSlider.h"
#include "world/worker/anim/CapsuleAnimViews.h"
#include "world/worker/anim/WorkerAnimView.h"

namespace vantrel {
namespace {

constexpr float EXPLOSION_SHAKE_SECONDS = 0.3f;
/// About as long as the lock and the doors take.
constexpr double EXPLOSION_SECONDS = 1;
// How long the screws stay visible after a malfunction ends, before HideScrewsLater removes them.
constexpr double SCREWS_FALL_SECONDS = 2;

// The steps of the first tutorial part that change the first worker's buttons.
constexpr int STEP_STORAGE_FILLED = CoreTutorialStepId::Step_5;
constexpr int STEP_BUY_WORKER = CoreTutorialStepId::Step_7;
constexpr int STEP_OPEN_WORKER_POPUP = CoreTutorialStepId::Step_19;

// A missing test entry counts as no, which leaves the lock and door animations in use.
bool DoCapsulesExplode() {
    const auto test = Services().ABTesting->GetABTestingDbo<ABExplodingAnimationDbo>(ABTestingId::ExplodingAnimation);
    return test && test->ExplodingEnable;
}

} // namespace

REGISTER_COMPONENT(WorkerView);

void WorkerView::Bind(Binder& scene) {
    scene("Capsule", _content)("ProductRef", _transformProductRef)("WorkerImage", _transformWorkerImage);
    scene("Locked", _containerLocked)("BodyLocked", _containerBodyLocked)("Unlocked", _containerUnlocked);
    scene("BtnUnlock", _btnPurchase)("BtnUnlock", _btnPurchaseEventHandler)("BtnUnlock/Label", _txtPurchasePrice);
    scene("BtnUpgrade", _btnUpgrade)("UpgradeArea", _btnUpgradeAnimator)("BtnUpgrade/Label", _txtLevel);
    scene("ImgSectorCash", _imgSectorCash)("UpgradeArrow", _goUpgradeArrow)("Tooltip", _tooltipInvoker);
    scene("NewFeature", _goNewFeature)("NewFeatureLock", _goNewFeatureLock)("MiniGameIndicator", _goMiniGameIndicator);
    scene("Bar", _slider)("Sleep", _sleepAnimView)("Output", _workerOutputAnimView)("Pipe", _workerPipeAnimView);
    scene("Latch", _lockAnimView)("Doors", _workerCapsuleDoorAnimView)("Parts", _screwWheelSpreadAnimView);
    scene("Confetti", _uiParticleSystemUnlock)("Explosion", _goCapsuleExplodingParticle);
    scene("WorkerClickIndicator", _workerClickIndicator)("WorkerHeatUpIndicator", _workerHeatUpIndicator);
    scene("WorkerMalfunctionIndicator", _workerMalfunctionIndicator);
}

// The particles are swapped before the events are added, so that PlayUnlockParticles finds the
// right system whichever route the unlock takes.
void WorkerView::OnBegin() {
    Node().SetName("Worker_(" + Dbo().Id + ")");
    _btnPurchase->Node().SetName("BtnUnlock_" + Dbo().Id);
    _btnUpgrade->Node().SetName("BtnUpgrade_" + Dbo().Id);
    Node().SetActive(true);
    Init();
    if (DoCapsulesExplode())
        _uiParticleSystemUnlock = _goCapsuleExplodingParticle;
    AddEvents();
    InitTooltip();
}

// The tooltip tells the player to unlock the previous worker, so it goes once this one is for
// sale.
void WorkerView::OnRefresh() {
    if (Dbo().PurchaseState == WorkerPurchaseState::Available)
        _tooltipInvoker->SetDisable(true);
    Init();
}

void WorkerView::OnEnd() {
    // A pending explosion would call OnCapsuleOpened, which reads the model that is dropped below,
    // so it has to be stopped first.
    _explosion.Stop();
    _tooltipInvoker->End();
    _workerClickIndicator->Hide();
    _workerHeatUpIndicator->Hide();
    RemoveEvents();
    Node().SetActive(false);
    // Cleared last, because Dbo() dereferences it and the steps above may still need it.
    _model = nullptr;
}

void WorkerView::OnAddEvents() {
    _btnPurchase->AddOnClickListener(this, &WorkerView::OnBtnPurchaseClick);
    // A purchase is reported from the button's animation handler rather than from the click
    // itself, which just plays the sound and hides the mark. An upgrade is reported straight from
    // its click.
    _btnPurchaseEventHandler->OnPurchaseButtonClickHalf.Add(this, [this] { OnBtnPurchaseClickEvent(); });
    _btnUpgrade->AddOnClickListener(this, &WorkerView::OnBtnUpgradeClick);
    _lockAnimView->AddEvents();
    _lockAnimView->LockAnimationEndedEvent.Add(this, &WorkerView::OnLockAnimationEnded);
    _workerCapsuleDoorAnimView->OnWorkerCapsuleLockAnimationHalf.Add(this, &WorkerView::PlayUnlockParticles);
    _workerCapsuleDoorAnimView->WorkerCapsuleLockAnimationEndedEvent.Add(this, &WorkerView::OnCapsuleOpened);
    TutorialManager& tutorial = *Managers().Tutorial;
    tutorial.OnTutorialInitializationCompletedEvent.Add(this, &WorkerView::ApplyTutorialRules);
    tutorial.OnTutorialStepStartEvent.Add(this, &WorkerView::ApplyTutorialRules);
    tutorial.OnTutorialPartCompleteEvent.Add(this, &WorkerView::OnTutorialPartComplete);
}

// Mirrors OnAddEvents. A subscription added there needs its removal here, since the tutorial
// manager and the child views hold callbacks into this view.
void WorkerView::OnRemoveEvents() {
    _btnPurchase->RemoveOnClickListener();
    _btnPurchaseEventHandler->OnPurchaseButtonClickHalf.RemoveAll(this);
    _btnUpgrade->RemoveOnClickListener();
    _lockAnimView->RemoveEvents();
    _lockAnimView->LockAnimationEndedEvent.RemoveAll(this);
    _workerCapsuleDoorAnimView->OnWorkerCapsuleLockAnimationHalf.RemoveAll(this);
    _workerCapsuleDoorAnimView->WorkerCapsuleLockAnimationEndedEvent.RemoveAll(this);
    TutorialManager& tutorial = *Managers().Tutorial;
    tutorial.OnTutorialInitializationCompletedEvent.RemoveAll(this);
    tutorial.OnTutorialStepStartEvent.RemoveAll(this);
    tutorial.OnTutorialPartCompleteEvent.RemoveAll(this);
}

// Drawing the state.

void WorkerView::Init() {
    // The exchange lets this block run on the first call alone. What follows is repeated on every
    // call and must therefore depend on nothing but the present data.
    if (!std::exchange(_initialized, true)) {
        WorkerAnimViewUtil::ShowWorker(Dbo(), _workerAnimView, *_transformWorkerImage);
        _workerOutputAnimView->ChangeOutputAnimState(!Dbo().Locked);
        _sleepAnimView->StopAnimation();
    }
    ChangeLockedState(Dbo().Locked);
    ChangeBodyLockedState(Dbo().Locked);
    ABClawMachinev2ChangeMiniGameIndicatorState();
    RefreshTexts();
    InitSlider();
    RefreshNewFeatureMarks();
    ChangeAnimState(_model->AnimState());
    // Has to follow ChangeLockedState and RefreshTexts, since it overrides the purchase button and
    // the price text that they set.
    ApplyTutorialRules();
    _imgSectorCash->Show({.SectorId = Repositories().Sector->CurrentSector()->Id, .OutlineVisible = true});
    RefreshUpgradeArrow();
}

void WorkerView::InitTooltip() {
    const bool isWaiting = Dbo().PurchaseState == WorkerPurchaseState::NotAvailable;
    _tooltipInvoker->SetDisable(!isWaiting);
    if (!isWaiting)
        return;
    _tooltipInvoker->Begin();
    _tooltipInvoker->SetData(
        {.Info = "You need to unlock\nprevious worker.",
         .Orientation = Dbo().SlotIndex >= 2 ? ZTooltipOrientation::Left : ZTooltipOrientation::Right});
}

void WorkerView::InitSlider() {
    if (!_slider->HasInit())
        _slider->SetModel(_model);
    // The bar of a locked worker is not begun, so it stands still until the Init that follows the
    // unlock sets its speed and starts it.
    if (Dbo().Locked)
        return;
    _slider->SetSpeed(Dbo().ProductProducePerSecond);
    _slider->Begin();
}

// Touches the containers and buttons but not the capsule's body, which lets Unlock show the open
// controls while the doors are still shut.
void WorkerView::ChangeLockedState(bool locked) {
    _containerLocked->SetActive(locked);
    _containerUnlocked->SetActive(!locked);
    if (locked)
        RefreshPurchaseButton();
    else
        _btnUpgrade->Node().SetActive(true);
}

void WorkerView::ChangeBodyLockedState(bool locked) {
    _containerBodyLocked->SetActive(locked);
    // Nobody sees a worker behind shut doors, so it need not move.
    _transformWorkerImage->SetActive(!locked);
}

void WorkerView::ABClawMachinev2ChangeMiniGameIndicatorState() {
    ABStrategySelectorFactory::Create<ABClawMachinev2StrategySelector>().ChangeMiniGameIndicatorState(
        *_goMiniGameIndicator, Dbo());
}

void WorkerView::RefreshTexts() {
    const WorkerDbo& worker = Dbo();
    _txtPurchasePrice->SetText(worker.IsFree ? "FREE" : ZDoubleExtension::FormatDouble(worker.Price));
    _txtLevel->SetText(LevelLabel(worker));
}

void WorkerView::RefreshNewFeatureMarks() {
    // New-feature marks stay hidden during the core tutorial. The one on the lock also needs a
    // worker who is not yet for sale.
    const bool isShown = _model->NewFeature() && !CoreTutorial::IsActive();
    _goNewFeature->SetActive(isShown);
    _goNewFeatureLock->SetActive(isShown && Dbo().PurchaseState == WorkerPurchaseState::NotAvailable);
}

bool WorkerView::AllowPurchase() const {
    return Dbo().IsFree || Managers().Currency->AllowBuyWithSoftCurrency(Dbo().Price);
}

// A hidden button counts as not current, even if its Interactable flag would match.
bool WorkerView::IsPurchaseButtonCurrent() const {
    return _btnPurchase->Node().IsActiveSelf() && _btnPurchase->Button().Interactable == AllowPurchase();
}

void WorkerView::RefreshPurchaseButton() {
    SetPurchaseButton(Dbo().PurchaseState == WorkerPurchaseState::Available, AllowPurchase());
}

// Gives three looks: shown and allowed is clickable, shown but not allowed is drawn disabled, and
// hidden is neither, whatever `isAllowed` says.
void WorkerView::SetPurchaseButton(bool isShown, bool isAllowed) {
    _btnPurchase->Node().SetActive(isShown);
    _btnPurchase->SetInteractible(isShown && isAllowed);
    _btnPurchase->SetDisable(isShown && !isAllowed);
}

void WorkerView::ApplyTutorialRules() {
    if (!CoreTutorial::IsActive())
        return;
    using namespace CoreTutorial;
    // During the tutorial a worker other than the first has both buttons hidden. The first is
    // offered from the end of STEP_STORAGE_FILLED until STEP_BUY_WORKER is complete; its upgrade
    // button then stays hidden until STEP_OPEN_WORKER_POPUP is in progress.
    const bool isFirst = _model->IsFirstWorker();
    const bool isOffered = isFirst && IsStepComplete(STEP_STORAGE_FILLED) && !IsStepComplete(STEP_BUY_WORKER);
    const bool isUpgradable =
        isFirst && (IsStepComplete(STEP_OPEN_WORKER_POPUP) || IsStepInProgress(STEP_OPEN_WORKER_POPUP));

    // Allowed regardless of cash, as the tutorial gives this worker away.
    SetPurchaseButton(isOffered, true);
    if (isOffered)
        _txtPurchasePrice->SetText("FREE");
    _btnUpgrade->Node().SetActive(isOffered || isUpgradable);
}

void WorkerView::OnTutorialPartComplete(const TutorialPartCompleteEventArgs& e) {
    // ApplyTutorialRules returns early once the tutorial is over, so without a full refresh the
    // buttons would stay as the last step left them.
    if (e.PartId == TutorialPartId::Core)
        Refresh();
}

void WorkerView::RefreshUpgradeArrow() {
    SetUpgradeArrowVisibility(Managers().Currency->SoftCurrencyValue() >= _model->MinUpgradePrice);
}

void WorkerView::SetUpgradeArrowVisibility(bool state) {
    const WorkerDbo& worker = Dbo();
    // CanSustainNextLevel comes last so that its search runs when the cheaper checks have passed,
    // and above all when `state` is true, as the model requires the player to be able to pay.
    _goUpgradeArrow->SetActive(state && !worker.Locked && !worker.IsMaxLevel() && !CoreTutorial::IsActive() &&
                               _model->CanSustainNextLevel());
}

void WorkerView::ChangeAnimState(WorkerAnimState animState) {
    const WorkerDbo& worker = Dbo();
    const bool isAsleep = animState == WorkerAnimState::Sleep;
    _workerAnimView->SetAnimState(animState, worker.Type);
    // A locked worker shows neither the sleep animation nor the output, whatever the animation
    // state.
    _sleepAnimView->ChangeAnimationState(isAsleep && !worker.Locked, worker.GetWorkerNoDefault());
    _workerOutputAnimView->ChangeOutputAnimState(!isAsleep && !worker.Locked);
}

Vec2 WorkerView::BtnPurchaseVisibilityOffset() const {
    const auto pullInside = [](float& offset, float position, float limit) {
        if (position < 0 || position > limit)
            offset = std::clamp(position, 0.0f, limit) - position;
    };
    const Vec2 screen = Screen::Size();
    Vec2 offset;
    // On a screen 1000 wide, corners at x = 900 and 1150 give an X offset of -150: the first lies
    // inside and changes nothing, the second is clamped to 1000. A later outside corner overwrites
    // an earlier one.
    for (const Vec2 corner : _containerLocked->WorldCorners()) {
        pullInside(offset.X, corner.X, screen.X);
        pullInside(offset.Y, corner.Y, screen.Y);
    }
    return offset;
}

void WorkerView::IncreaseFraction(double value) {
    _slider->IncreaseFraction(value);
}

void WorkerView::PlayWorkerPipeAnimation() {
    if (Dbo().Locked)
        return;
    _workerPipeAnimView->Rebind();
    _workerPipeAnimView->Play();
}

void WorkerView::RebindWorkerPipeAnimation() {
    _workerPipeAnimView->Rebind();
}

// The buttons and the unlock.

void WorkerView::OnBtnPurchaseClick() {
    Managers().Audio->PlayAudioSFX(SFXAudioType::CommonButton);
    _goNewFeature->SetActive(false);
}

void WorkerView::OnBtnUpgradeClick() {
    Managers().Audio->PlayAudioSFX(SFXAudioType::CommonButton);
    OnBtnUpgradeClickEvent();
}

void WorkerView::Unlock() {
    ABClawMachinev2ChangeMiniGameIndicatorState();
    // The Dbo must already be unlocked when Unlock is called, because the containers are switched
    // by what it says.
    ChangeLockedState(Dbo().Locked);
    ApplyTutorialRules();
    if (DoCapsulesExplode()) {
        Explode();
        return;
    }
    // The body is still locked here and stays so until OnCapsuleOpened runs Init, so the image is
    // shown by hand to be there when the doors part.
    _transformWorkerImage->SetActive(true);
    // Starts a chain: the end of the lock animation opens the doors, the doors' half-way event
    // plays the particles, and their end calls OnCapsuleOpened.
    _lockAnimView->PlayUnlock();
    _btnUpgradeAnimator->SetBool("MidClick", true);
}

void WorkerView::Explode() {
    PlayUnlockParticles();
    // There are no doors to wait for, so the open state is drawn at once, under the particles.
    Init();
    Managers().Audio->PlayAudioSFX(SFXAudioType::WorkerUnlock);
    ShakeHelper::Play(EXPLOSION_SHAKE_SECONDS, ShakeItemId::PlanetView);
    // Delays the opened event so that listeners hear it about as late as on the door route. The
    // handle is kept for OnEnd to stop.
    _explosion = CallAfter(EXPLOSION_SECONDS, [this] { OnCapsuleOpened(); });
}

void WorkerView::OnLockAnimationEnded() {
    Managers().Audio->PlayAudioSFX(SFXAudioType::WorkerUnlock);
    _workerCapsuleDoorAnimView->UnlockWorkerCapsule();
}

void WorkerView::PlayUnlockParticles() {
    // This setting governs both routes: when it is off, the doors open without particles too.
    if (FeatureConfig::EXPLODING_ANIMATION_ENABLED)
        _uiParticleSystemUnlock->Play();
}

// Both unlock routes end here. Init comes before the event, so listeners find the view already
// drawn as unlocked with its bar running.
void WorkerView::OnCapsuleOpened() {
    _btnUpgradeAnimator->SetBool("MidClick", false);
    Init();
    ABStrategySelectorFactory::Create<ABClawMachinev2StrategySelector>().StartMiniGameForTheFirstTime(Dbo());
    OnCapsuleOpenedEvent();
}

// The indicators.

void WorkerView::InitWorkerClickIndicator(WorkerClickIndicatorData data) {
    // Data for an indicator that is already visible is ignored, while the button's name is set
    // either way.
    if (!_workerClickIndicator->Visible())
        _workerClickIndicator->Show(std::move(data));
    _workerClickIndicator->BtnProductSpawn().Node().SetName("BtnProductSpawn_" + Dbo().Id);
}

void WorkerView::ShowWorkerClickIndicatorAnimation() {
    if (_workerClickIndicator->Visible())
        _workerClickIndicator->ShowAnimation();
}

void WorkerView::HideWorkerClickIndicatorAnimation() {
    _workerClickIndicator->HideAnimation();
}

void WorkerView::ShowWorkerHeatUpIndicator(WorkerHeatUpIndicatorData data) {
    if (!_workerHeatUpIndicator->Visible())
        _workerHeatUpIndicator->Show(data);
}

// Does nothing while the indicator is hidden, so a late update cannot bring it back. Showing it is
// left to ShowWorkerHeatUpIndicator, which in turn ignores new data once it is visible.
void WorkerView::RefreshWorkerHeatUpIndicator(WorkerHeatUpIndicatorData data) {
    if (!_workerHeatUpIndicator->Visible())
        return;
    _workerHeatUpIndicator->SetData(data);
    _workerHeatUpIndicator->Refresh();
}

void WorkerView::HideWorkerHeatUpIndicator() {
    _workerHeatUpIndicator->HideIndicator();
}

void WorkerView::ShowWorkerMalfunctionIndicator(WorkerMalfunctionIndicatorData data) {
    if (!_workerMalfunctionIndicator->Visible())
        _workerMalfunctionIndicator->Show(std::move(data));
    // A new malfunction within two seconds of the last would otherwise lose its screws to the
    // hiding still pending from HideWorkerMalfunctionIndicator.
    _screwsHiding.Stop();
    _screwWheelSpreadAnimView->Show();
}

void WorkerView::HideWorkerMalfunctionIndicator() {
    _workerMalfunctionIndicator->Hide();
    _screwsHiding = StartRoutine(HideScrewsLater());
}

Routine WorkerView::HideScrewsLater() {
    co_await Seconds(SCREWS_FALL_SECONDS);
    _screwWheelSpreadAnimView->Hide();
}

// Clears the indicator and the screws together, without the delay that
// HideWorkerMalfunctionIndicator allows.
void WorkerView::EndWorkerMalfunctionIndicator() {
    _workerMalfunctionIndicator->Hide();
    _screwWheelSpreadAnimView->Hide();
}

void WorkerView::PlayScrewWheelSpreadAnimation() {
    _screwWheelSpreadAnimView->Play();
}

} // namespace vantrel
