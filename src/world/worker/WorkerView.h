/*
 * Declares the view that a worker's owner drives: it reports clicks and the finished unlock
 * through events and takes commands for state, animation and indicators. Bind fills the scene
 * references, which the other methods use unchecked, so it has to come first. The private part
 * handles the view's life cycle, redraws from the model and steps through the unlock. Timers that
 * outlast a call are kept as members so that they can be stopped.
 */
#pragma once

#include "framework/mvc/ZView.h"
#include "world/worker/WorkerModel.h"

namespace vantrel {

class AnimEventHandler;
class Animator;
class LockAnimView;
class Particles;
class ScrewWheelSpreadAnimView;
class SectorCashIconComponent;
class SleepAnimView;
class Text;
class TooltipInvokerComponent;
class WorkerAnimView;
class WorkerCapsuleDoorAnimView;
class WorkerClickIndicator;
class WorkerHeatUpIndicator;
class WorkerMalfunctionIndicator;
class WorkerOutputAnimView;
class WorkerPipeAnimView;
class WorkerViewSlider;
class ZButton;
struct TutorialPartCompleteEventArgs;
struct WorkerClickIndicatorData;
struct WorkerHeatUpIndicatorData;
struct WorkerMalfunctionIndicatorData;

/// A worker's capsule, shut or open, with its buttons and all that moves on it.
class WorkerView final : public ZView<WorkerModel> {
public:
    // Raised from the button's animation handler, some way into the click, and not by the click
    // listener.
    Event<> OnBtnPurchaseClickEvent;
    // Raised directly by the click, after its sound.
    Event<> OnBtnUpgradeClickEvent;
    /// The capsule of a worker who was just bought is open, by its doors or by an explosion.
    Event<> OnCapsuleOpenedEvent;

    /// Where the products travel. The factory sets it.
    Ref<vantrel::Node> ProductContainer;

    void Bind(Binder& scene) override;

    // The accessors below dereference their references, so they are for use after Bind.
    WorkerViewSlider& Slider() const { return *_slider; }
    /// The capsule, which bounces and shakes.
    vantrel::Node& Content() const { return *_content; }
    vantrel::Node& TransformProductRef() const { return *_transformProductRef; }
    vantrel::WorkerClickIndicator& WorkerClickIndicator() const { return *_workerClickIndicator; }
    vantrel::WorkerMalfunctionIndicator& WorkerMalfunctionIndicator() const { return *_workerMalfunctionIndicator; }

    // Call after the data has been marked unlocked. It returns at once, and OnCapsuleOpenedEvent
    // tells when the capsule is open.
    void Unlock();
    // Draws the given state without storing it in the model, so a later Init goes back to the
    // model's own AnimState.
    void ChangeAnimState(WorkerAnimState animState);
    /// `state` says whether the player can pay for a level.
    void SetUpgradeArrowVisibility(bool state);
    /// Whether the purchase button already looks as the player's cash would have it.
    bool IsPurchaseButtonCurrent() const;
    // Switches the containers and the buttons. ChangeBodyLockedState is separate because the body
    // stays shut while the unlock plays.
    void ChangeLockedState(bool locked);
    void ChangeBodyLockedState(bool locked);
    void ABClawMachinev2ChangeMiniGameIndicatorState();
    /// The shift that would bring the locked capsule onto the screen.
    Vec2 BtnPurchaseVisibilityOffset() const;
    // Adds production for the bar to work off over the coming frames, so the bar does not jump.
    void IncreaseFraction(double value);
    void PlayWorkerPipeAnimation();
    void RebindWorkerPipeAnimation();

    void InitWorkerClickIndicator(WorkerClickIndicatorData data);
    void ShowWorkerClickIndicatorAnimation();
    void HideWorkerClickIndicatorAnimation();
    void ShowWorkerHeatUpIndicator(WorkerHeatUpIndicatorData data);
    // Updates a visible indicator and leaves a hidden one alone.
    void RefreshWorkerHeatUpIndicator(WorkerHeatUpIndicatorData data);
    void HideWorkerHeatUpIndicator();
    void ShowWorkerMalfunctionIndicator(WorkerMalfunctionIndicatorData data);
    /// Lets the last screws fall.
    void HideWorkerMalfunctionIndicator();
    // Hides the screws at once, unlike the method above.
    void EndWorkerMalfunctionIndicator();
    void PlayScrewWheelSpreadAnimation();

private:
    void OnBegin() override;
    void OnEnd() override;
    void OnRefresh() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

    // Valid from the time a model is set until OnEnd clears it.
    const WorkerDbo& Dbo() const { return *_model->Dbo(); }
    // Redraws everything from the data. Safe to repeat, as its one-time part is guarded by
    // _initialized.
    void Init();
    void InitTooltip();
    void InitSlider();
    void RefreshTexts();
    void RefreshNewFeatureMarks();
    bool AllowPurchase() const;
    void RefreshPurchaseButton();
    void SetPurchaseButton(bool isShown, bool isAllowed);
    void RefreshUpgradeArrow();
    // Overrides the buttons while the core tutorial is active and does nothing otherwise, so it
    // belongs after the normal refresh.
    void ApplyTutorialRules();

    void OnBtnPurchaseClick();
    void OnBtnUpgradeClick();
    void Explode();
    void OnLockAnimationEnded();
    void PlayUnlockParticles();
    void OnCapsuleOpened();
    void OnTutorialPartComplete(const TutorialPartCompleteEventArgs& e);
    Routine HideScrewsLater();

    Ref<Animator> _btnUpgradeAnimator;
    Ref<ZButton> _btnPurchase;
    Ref<ZButton> _btnUpgrade;
    Ref<AnimEventHandler> _btnPurchaseEventHandler;
    Ref<Text> _txtPurchasePrice;
    Ref<Text> _txtLevel;
    Ref<vantrel::Node> _goUpgradeArrow;
    // Points to the explosion's particles instead once OnBegin finds that capsules explode.
    Ref<Particles> _uiParticleSystemUnlock;
    Ref<Particles> _goCapsuleExplodingParticle;
    Ref<ScrewWheelSpreadAnimView> _screwWheelSpreadAnimView;
    Ref<WorkerViewSlider> _slider;
    Ref<vantrel::Node> _containerBodyLocked;
    Ref<vantrel::Node> _containerLocked;
    Ref<vantrel::Node> _containerUnlocked;
    Ref<vantrel::Node> _content;
    Ref<vantrel::Node> _transformProductRef;
    Ref<vantrel::Node> _transformWorkerImage;
    Ref<vantrel::Node> _goNewFeature;
    Ref<vantrel::Node> _goNewFeatureLock;
    Ref<SleepAnimView> _sleepAnimView;
    Ref<LockAnimView> _lockAnimView;
    Ref<WorkerCapsuleDoorAnimView> _workerCapsuleDoorAnimView;
    Ref<WorkerOutputAnimView> _workerOutputAnimView;
    Ref<WorkerPipeAnimView> _workerPipeAnimView;
    Ref<WorkerAnimView> _workerAnimView;
    Ref<TooltipInvokerComponent> _tooltipInvoker;
    Ref<SectorCashIconComponent> _imgSectorCash;
    Ref<vantrel::Node> _goMiniGameIndicator;
    Ref<vantrel::WorkerClickIndicator> _workerClickIndicator;
    Ref<vantrel::WorkerMalfunctionIndicator> _workerMalfunctionIndicator;
    Ref<WorkerHeatUpIndicator> _workerHeatUpIndicator;
    // The wait between an explosion and OnCapsuleOpened; OnEnd stops it.
    Scheduled _explosion;
    // The delayed hiding of the screws; a new malfunction stops it.
    Scheduled _screwsHiding;
    bool _initialized = false;
};

} // namespace vantrel
