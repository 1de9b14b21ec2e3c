#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Event.h"

// The moving parts of a worker's capsule.

namespace vantrel {

class AnimEventHandler;
class Animator;
class Particles;

/// The mouth that products drop from.
class WorkerOutputAnimView final : public Component {
public:
    void Bind(Binder& scene) override;

    void PlayMouthAnimation() { ChangeOutputAnimState(true); }
    void StopMouthAnimation() { ChangeOutputAnimState(false); }
    void ChangeOutputAnimState(bool play);

private:
    Ref<Animator> _outputAnimator;
};

/// The pipe that feeds the capsule.
class WorkerPipeAnimView final : public Component {
public:
    void Bind(Binder& scene) override;

    void Play();
    void Stop();
    void Rebind();

private:
    Ref<Animator> _animator;
};

/// The padlock on the doors.
class LockAnimView final : public Component {
public:
    Event<> LockAnimationEndedEvent;

    void Bind(Binder& scene) override;

    void AddEvents();
    void RemoveEvents();
    void PlayUnlock();

private:
    Ref<Animator> _lockAnimator;
    Ref<AnimEventHandler> _animEventHandler;
};

class WorkerCapsuleDoorAnimView final : public Component {
public:
    Event<> OnWorkerCapsuleLockAnimationHalf;
    Event<> WorkerCapsuleLockAnimationEndedEvent;

    void Bind(Binder& scene) override;

    void UnlockWorkerCapsule();

private:
    void Awake() override;

    Ref<Animator> _animator;
    Ref<AnimEventHandler> _animEventHandler;
};

/// Dims the capsule of a sleeper, and lets the Zs rise.
class SleepAnimView final : public Component {
public:
    void Bind(Binder& scene) override;

    /// `workerId` is the worker's number in its factory: the lights go out one after another.
    void ChangeAnimationState(bool state, int workerId);
    void PlayAnimation(int workerId);
    void StopAnimation();

private:
    Ref<vantrel::Node> _animObject;
    Ref<Graphic> _backgroundImage;
    Tween _backgroundFade;
    bool _isAnimationStopped = true;
};

/// The parts that fly when a broken worker is tapped.
class ScrewWheelSpreadAnimView final : public Component {
public:
    void Bind(Binder& scene) override;

    void Show();
    void Play();
    void Hide();

private:
    Ref<Particles> _screwSpreadVFX;
    Ref<Particles> _wheelSpreadVFX;
};

} // namespace vantrel
