#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace vantrel {

/// Turns the events in the clips of the world's animated things into events that their views can subscribe to.
/// It lies on the animator's node.
class AnimEventHandler final : public Component {
public:
    Event<> OnActivateIdleAnimation;               ///< The clip event "OnEntranceAnimationFinished".
    Event<> LockAnimationEndedEvent;               ///< "OnLockEnd"
    Event<> OnWorkerCapsuleLockAnimationHalfEvent; ///< "OnWorkerCapsuleUnlockHalf"
    Event<> WorkerCapsuleLockAnimationEndedEvent;  ///< "OnWorkerCapsuleUnlocked"
    Event<> OnPurchaseButtonClickHalf;             ///< "OnButtonClickHalf"
    Event<> OnFactoryUnlockSparklesEnded;          ///< "OnStopUnlockSparkles"

    void Bind(Binder& scene) override;

private:
    void OnClipEvent(const std::string& name);
};

} // namespace vantrel
