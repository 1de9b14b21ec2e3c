/*
 * Looks up a clip event's name in a table and raises the matching event; a name that is not listed
 * does nothing.
 */
#include "framework/ui/AnimEventHandler.h"

#include "engine/scene/Binder.h"
#include "framework/log/ZEventExtension.h"

namespace vantrel {

REGISTER_COMPONENT(AnimEventHandler);

void AnimEventHandler::OnClipEvent(std::string_view name) {
    // The pairs hold references, so Raise reaches this component's own subscribers. The names must
    // match the clips' spelling, which differs from the members'.
    const std::pair<std::string_view, const Event<>&> relays[] = {
        {"OnLockEnd", LockAnimationEndedEvent},
        {"OnWorkerCapsuleUnlockHalf", OnWorkerCapsuleLockAnimationHalfEvent},
        {"OnWorkerCapsuleUnlocked", WorkerCapsuleLockAnimationEndedEvent},
        {"OnButtonClickHalf", OnPurchaseButtonClickHalf},
        {"OnEntranceAnimationFinished", OnActivateIdleAnimation},
        {"OnStopUnlockSparkles", OnFactoryUnlockSparklesEnded},
    };
    for (const auto& [call, event] : relays)
        if (call == name)
            ZEventExtension::Raise(event, this);
}

} // namespace vantrel
