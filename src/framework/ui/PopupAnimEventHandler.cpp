/*
 * Raises the popup's event when the clip sends that one name, and ignores other names.
 */
#include "framework/ui/PopupAnimEventHandler.h"

#include "engine/scene/Binder.h"
#include "framework/log/ZEventExtension.h"

namespace vantrel {

REGISTER_COMPONENT(PopupAnimEventHandler);

void PopupAnimEventHandler::OnClipEvent(std::string_view name) {
    if (name == "OnPopupShowFinished")
        ZEventExtension::Raise(OnPopupShowAnimationFinishedEvent, this);
}

} // namespace vantrel
