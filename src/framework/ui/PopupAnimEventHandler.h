#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace vantrel {

/// Tells a popup when its show clip reaches the event "OnPopupShowFinished". It lies on the animator's node.
class PopupAnimEventHandler final : public Component {
public:
    Event<> OnPopupShowAnimationFinishedEvent;

    void Bind(Binder& scene) override;

private:
    void OnClipEvent(const std::string& name);
};

} // namespace vantrel
