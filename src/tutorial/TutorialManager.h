#pragma once

#include "data/tutorial/TutorialEventArgs.h"
#include "engine/core/Event.h"
#include "framework/lifecycle/ZManager.h"

namespace vantrel {

// TODO(#8): the manager itself.
class TutorialManager final : public ZManager {
public:
    Event<TutorialPartCompleteEventArgs> OnTutorialPartCompleteEvent;

    void InvokePartAction(const TutorialActionData& /*action*/) {}
    void InvokeStepAction(const TutorialActionData& /*action*/) {}
    /// Whether there is a current part, and it is paused.
    bool IsPaused() const { return false; }
    void PausePart() {}
    void ContinuePart() {}
};

} // namespace vantrel
