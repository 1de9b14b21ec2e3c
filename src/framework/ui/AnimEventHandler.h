#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Event.h"

namespace vantrel {

/// Turns the events in the clips of the world's animated things into events that their views can subscribe to.
/// It lies on the animator's node.
class AnimEventHandler final : public Component, public ClipListener {
public:
    Event<> OnActivateIdleAnimation;
    Event<> LockAnimationEndedEvent;
    Event<> OnWorkerCapsuleLockAnimationHalfEvent;
    Event<> WorkerCapsuleLockAnimationEndedEvent;
    Event<> OnPurchaseButtonClickHalf;
    Event<> OnFactoryUnlockSparklesEnded;

    void OnClipEvent(std::string_view name) override;
};

} // namespace vantrel
