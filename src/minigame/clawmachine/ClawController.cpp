/*
 * Drives the claw through a grab: CaptureClaw opens it and lowers the handle, ResetClaw closes and
 * raises it, and GiveRewards hands over what is still held at the top. The turn comes at the
 * lowest point, or earlier if a prize reaches the close point. Trigger events keep the list of
 * held prizes up to date all the while.
 */
#include "minigame/clawmachine/ClawController.h"

#include "engine/core/Application.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "minigame/clawmachine/MovementLimits.h"
#include "minigame/clawmachine/PrizeItem.h"

namespace vantrel {
namespace {

constexpr MovementLimits LIMITS{.MinX = -8, .MaxX = 8, .MinY = -1.34f, .MaxY = 1.74f};
/// In world units, from the claw's own origin.
constexpr float LOWEST_HANDLE = -1.34f;
/// While the first heap falls, nothing may come to rest on the claw.
constexpr float INTANGIBLE_SECONDS = 2;

constexpr float OPEN_DEGREES = 30;
constexpr float DEFAULT_DEGREES = 10;
constexpr float CLOSED_DEGREES = -15;

PrizeItem* PrizeOf(const Ref<Collider>& collider) {
    return collider->Node().GetComponent<PrizeItem>();
}

} // namespace

REGISTER_COMPONENT(ClawController);

void ClawController::Bind(Binder& scene) {
    scene("../.", _camera)("LeftClaw", _leftClaw)("RightClaw", _rightClaw)("Handle", _handle);
    scene("LeftClaw/Finger", _colliders[0])("RightClaw/Finger", _colliders[1])("Handle", _colliders[2]);
    scene("ClawCapturePoint", _clawCapturePoint)("ClawClosePoint", _clawClosePoint);
    scene.Value("rope-seconds", _ropeAnimationSpeed).Value("pause-seconds", _delayBetweenAnimations);
    scene.Value("grip-seconds", _clawAnimationSpeed).Value("step", _clawSpeed);

    _clawCapturePoint->OnTriggerEnter.Add(this, &ClawController::AddReward);
    _clawCapturePoint->OnTriggerExit.Add(this, &ClawController::RemoveReward);
    _clawClosePoint->OnTriggerEnter.Add(this, [this](const Ref<Collider>& entered) {
        if (PrizeOf(entered))
            ResetClaw();
    });
}

void ClawController::OnShow() {
    _isClawOpen = false;
    // Read before a capture moves the handle, as this is the height it returns to.
    _initialPositionY = _handle->LocalPosition().Y;
    _capturedPrizeItems.clear();
    _isAnimationCompleted = true;
    StartRoutine(ToggleColliders(INTANGIBLE_SECONDS));
}

// As triggers the colliders let bodies pass through; afterwards they are solid again.
Routine ClawController::ToggleColliders(float duration) {
    SetChildColliders(true);
    co_await Seconds(duration);
    SetChildColliders(false);
}

void ClawController::SetChildColliders(bool isTrigger) {
    for (const Ref<Collider>& collider : _colliders)
        collider->SetTrigger(isTrigger);
}

void ClawController::MoveClaw(float direction) {
    const Vec2 next = _camera->PositionOf(Node()) + Vec2{_clawSpeed * direction, 0};
    // A step that would cross a limit is dropped whole, not shortened: with a step of 0.5, a claw
    // at 7.8 stays there when moved right.
    if (LIMITS.InLimits(next))
        _camera->Place(Node(), next);
}

void ClawController::CaptureClaw() {
    _isAnimationCompleted = false;
    // A quick player's first claw must not pass through the heap.
    SetChildColliders(false);
    OpenClaw();
    // The depth is scaled to the handle's local units: a UnitSize of 100 would give -134.
    _animationSequenceCapture =
        MoveHandle(LOWEST_HANDLE * _camera->UnitSize).OnComplete(this, &ClawController::ResetClaw);
}

void ClawController::ResetClaw() {
    // CloseClaw clears the flag, so of the two causes that can end a descent only the first takes
    // effect.
    if (!_isClawOpen)
        return;
    // Ends a descent that a prize cut short, which would otherwise pull against the ascent.
    _animationSequenceCapture.Kill();
    _isAnimationCompleted = false;
    CloseClaw();
    _animationSequenceCapture = MoveHandle(_initialPositionY).OnComplete(this, &ClawController::GiveRewards);
}

Tween ClawController::MoveHandle(float height) {
    // A claw that stopped short would toss its prizes.
    return Tweens::LocalMoveY(_handle, height, _ropeAnimationSpeed)
        .Ease(Ease::InOutSine)
        .Delay(_delayBetweenAnimations);
}

void ClawController::OpenClaw() {
    Spread(OPEN_DEGREES, _clawAnimationSpeed);
    _isClawOpen = true;
}

void ClawController::CloseClaw() {
    Spread(CLOSED_DEGREES, _clawAnimationSpeed);
    _isClawOpen = false;
    LetSurplusFall();
}

// Counts as open, so a ResetClaw after it will act.
void ClawController::DefaultClaw() {
    Spread(DEFAULT_DEGREES, _clawAnimationSpeed * 0.5f);
    _isClawOpen = true;
}

void ClawController::Spread(float degrees, float seconds) {
    Tweens::Rotate(_leftClaw, -degrees, seconds).Ease(Ease::InOutSine);
    Tweens::Rotate(_rightClaw, degrees, seconds).Ease(Ease::InOutSine);
}

// Of one of the two larger sizes, chosen by chance, the claw keeps only the first one or two.
void ClawController::LetSurplusFall() {
    // Collects each larger size once, so both have equal odds however many prizes they have. Small
    // ones never drop here.
    std::vector<PrizeSize> sizes;
    for (const Ref<PrizeItem>& prize : _capturedPrizeItems)
        if (const PrizeSize size = prize->Data().Size; size != PrizeSize::Small && std::ranges::count(sizes, size) == 0)
            sizes.push_back(size);
    if (sizes.empty())
        return;

    const PrizeSize chosen = sizes[static_cast<size_t>(App().Random().Range(0, static_cast<int>(sizes.size())))];
    // Holding Medium, Large, Medium, Medium with Medium chosen, room goes 1, 0, -1: the third
    // Medium falls and the Large stays.
    int room = chosen == PrizeSize::Medium ? 2 : 1;
    for (const Ref<PrizeItem>& prize : _capturedPrizeItems)
        if (prize->Data().Size == chosen && --room < 0)
            prize->SetSolid(false);
}

// Prizes lost on the way up have already left the list through RemoveReward.
void ClawController::GiveRewards() {
    OnClawMachineGiveRewardEvent({.RewardItems = _capturedPrizeItems});
    _isAnimationCompleted = true;
}

void ClawController::AddReward(const Ref<Collider>& entered) {
    // Listed once, in order of arrival, which decides what LetSurplusFall keeps.
    if (PrizeItem* prize = PrizeOf(entered); prize && std::ranges::count(_capturedPrizeItems, prize) == 0)
        _capturedPrizeItems.emplace_back(prize);
}

void ClawController::RemoveReward(const Ref<Collider>& left) {
    // A prize that LetSurplusFall let go becomes solid again once it has left the claw.
    if (PrizeItem* prize = PrizeOf(left); prize && std::erase(_capturedPrizeItems, prize) != 0)
        prize->SetSolid(true);
}

} // namespace vantrel
