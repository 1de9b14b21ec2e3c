#pragma once

#include "engine/animation/Tween.h"
#include "framework/ui/ZBehaviour.h"

namespace vantrel {

class Camera;
class Collider;
class PrizeItem;

struct ClawMachineGiveRewardEventArgs {
    std::vector<Ref<PrizeItem>> RewardItems; ///< May be empty.
};

/// The carriage, the handle on its rope, and two halves that hold prizes by contact alone.
class ClawController final : public ZBehaviour<> {
public:
    /// The claw is back up, with these in its grip.
    Event<ClawMachineGiveRewardEventArgs> OnClawMachineGiveRewardEvent;

    void Bind(Binder& scene) override;

    /// One step sideways, unless that would leave the rail.
    void MoveClaw(float direction);
    /// Opens, drops, closes and rises.
    void CaptureClaw();
    /// Half open, as it waits.
    void DefaultClaw();

    bool IsAnimationSequenceCaptureFinished() const { return _isAnimationCompleted; }
    const std::vector<Ref<PrizeItem>>& CapturedPrizeItems() const { return _capturedPrizeItems; }

private:
    void OnShow() override;
    Routine ToggleColliders(float duration);
    void SetChildColliders(bool isTrigger);

    void OpenClaw();
    void CloseClaw();
    /// The right half takes that angle, and the left one mirrors it.
    void Spread(float degrees, float seconds);
    void LetSurplusFall();
    /// Closes where it is, and rises.
    void ResetClaw();
    Tween MoveHandle(float height);
    void GiveRewards();

    void AddReward(const Ref<Collider>& entered);
    void RemoveReward(const Ref<Collider>& left);

    // Seconds.
    float _ropeAnimationSpeed = 1.5f;
    float _delayBetweenAnimations = 0.05f;
    float _clawAnimationSpeed = 0.5f;
    float _clawSpeed = 0.05f; ///< World units a step.

    Ref<Camera> _camera;
    Ref<vantrel::Node> _leftClaw;
    Ref<vantrel::Node> _rightClaw;
    Ref<vantrel::Node> _handle;
    std::array<Ref<Collider>, 3> _colliders;
    Ref<Collider> _clawCapturePoint; ///< All that the closed halves enclose.
    Ref<Collider> _clawClosePoint;   ///< A prize that touches this ends the drop.

    Tween _animationSequenceCapture;
    bool _isAnimationCompleted = true;
    bool _isClawOpen = false;
    float _initialPositionY = 0; ///< The handle's, in the claw's space.
    std::vector<Ref<PrizeItem>> _capturedPrizeItems;
};

} // namespace vantrel
