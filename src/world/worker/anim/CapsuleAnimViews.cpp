/*
 * Turns requests from the rest of the game into animator flags, particle bursts and a fade on the
 * nodes of a worker's capsule. Bind fills each view's references from the scene, and the other
 * methods use them unchecked, so it has to run first. The lock and door views also work the other
 * way: they pass what their AnimEventHandler reports on as events of their own. The sleep view
 * alone keeps state between calls, its current fade and a stopped flag.
 */
#include "world/worker/anim/CapsuleAnimViews.h"

#include "engine/animation/Particles.h"
#include "engine/scene/Binder.h"
#include "framework/log/ZEventExtension.h"
#include "framework/ui/AnimEventHandler.h"

namespace vantrel {
namespace {

constexpr std::string_view ANIM_KEY_PLAY = "Play";
constexpr std::string_view ANIM_KEY_UNLOCK = "Unlock";

constexpr float SLEEP_SHADE_ALPHA = 0.5f;
constexpr float SLEEP_FADE_SECONDS = 0.3f;
constexpr float SLEEP_DELAY_PER_WORKER = 0.1f;

} // namespace

REGISTER_COMPONENT(WorkerOutputAnimView);

void WorkerOutputAnimView::Bind(Binder& scene) {
    scene(".", _outputAnimator);
}

void WorkerOutputAnimView::ChangeOutputAnimState(bool play) {
    _outputAnimator->SetBool(ANIM_KEY_PLAY, play);
}

REGISTER_COMPONENT(WorkerPipeAnimView);

void WorkerPipeAnimView::Bind(Binder& scene) {
    scene(".", _animator);
}

void WorkerPipeAnimView::Play() {
    _animator->SetBool(ANIM_KEY_PLAY, true);
}

void WorkerPipeAnimView::Stop() {
    _animator->SetBool(ANIM_KEY_PLAY, false);
}

void WorkerPipeAnimView::Rebind() {
    _animator->Rebind();
}

REGISTER_COMPONENT(LockAnimView);

void LockAnimView::Bind(Binder& scene) {
    scene(".", _lockAnimator)(".", _animEventHandler);
}

// Relays the handler's event as the view's own. The subscription is keyed by `this`, which is how
// RemoveEvents finds it again.
void LockAnimView::AddEvents() {
    _animEventHandler->LockAnimationEndedEvent.Add(this,
                                                   [this] { ZEventExtension::Raise(LockAnimationEndedEvent, this); });
}

void LockAnimView::RemoveEvents() {
    _animEventHandler->LockAnimationEndedEvent.RemoveAll(this);
}

void LockAnimView::PlayUnlock() {
    _lockAnimator->SetBool(ANIM_KEY_UNLOCK, true);
}

REGISTER_COMPONENT(WorkerCapsuleDoorAnimView);

void WorkerCapsuleDoorAnimView::Bind(Binder& scene) {
    scene(".", _animator)(".", _animEventHandler);
}

// The door subscribes by itself here, whereas LockAnimView waits for a call to AddEvents.
void WorkerCapsuleDoorAnimView::Awake() {
    _animEventHandler->OnWorkerCapsuleLockAnimationHalfEvent.Add(
        this, [this] { ZEventExtension::Raise(OnWorkerCapsuleLockAnimationHalf, this); });
    _animEventHandler->WorkerCapsuleLockAnimationEndedEvent.Add(
        this, [this] { ZEventExtension::Raise(WorkerCapsuleLockAnimationEndedEvent, this); });
}

void WorkerCapsuleDoorAnimView::UnlockWorkerCapsule() {
    _animator->SetBool(ANIM_KEY_UNLOCK, true);
}

REGISTER_COMPONENT(SleepAnimView);

void SleepAnimView::Bind(Binder& scene) {
    scene("Snores", _animObject)("Shade", _backgroundImage);
}

void SleepAnimView::ChangeAnimationState(bool state, int workerId) {
    if (state)
        PlayAnimation(workerId);
    else
        StopAnimation();
}

// Has no guard against repeats: a second call kills the running fade and begins again, delay
// included.
void SleepAnimView::PlayAnimation(int workerId) {
    _isAnimationStopped = false;
    _backgroundFade.Kill();
    // Worker 0 dims at once; worker 3 waits 3 * 0.1 = 0.3 s and is dimmed at 0.6 s. The delay
    // holds back the shade only, as the snores are switched on right away.
    _backgroundFade = Tweens::Fade(_backgroundImage, SLEEP_SHADE_ALPHA, SLEEP_FADE_SECONDS)
                          .Delay(static_cast<float>(workerId) * SLEEP_DELAY_PER_WORKER);
    _animObject->SetActive(true);
}

void SleepAnimView::StopAnimation() {
    // The flag starts out true, so a stop before the first play, or a second stop in a row, leaves
    // the shade and the snores untouched.
    if (std::exchange(_isAnimationStopped, true))
        return;
    // Ends a dimming that is still waiting or under way, which would otherwise compete with the
    // fade to 0 for the same image.
    _backgroundFade.Kill();
    _backgroundFade = Tweens::Fade(_backgroundImage, 0, SLEEP_FADE_SECONDS);
    _animObject->SetActive(false);
}

REGISTER_COMPONENT(ScrewWheelSpreadAnimView);

void ScrewWheelSpreadAnimView::Bind(Binder& scene) {
    scene("Screws", _screwSpreadVFX)("Wheels", _wheelSpreadVFX);
}

void ScrewWheelSpreadAnimView::Show() {
    _screwSpreadVFX->Node().SetActive(true);
    _wheelSpreadVFX->Node().SetActive(true);
}

// Leaves the nodes' active state alone; Show and Hide are what change it.
void ScrewWheelSpreadAnimView::Play() {
    _screwSpreadVFX->Play();
    _wheelSpreadVFX->Play();
}

void ScrewWheelSpreadAnimView::Hide() {
    _screwSpreadVFX->Node().SetActive(false);
    _wheelSpreadVFX->Node().SetActive(false);
}

} // namespace vantrel
