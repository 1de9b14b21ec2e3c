#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Event.h"

namespace vantrel {

/// Tells a popup when its show clip reaches the event "OnPopupShowFinished". It lies on the animator's node.
class PopupAnimEventHandler final : public Component, public ClipListener {
public:
    Event<> OnPopupShowAnimationFinishedEvent;

    void OnClipEvent(std::string_view name) override;
};

} // namespace vantrel
