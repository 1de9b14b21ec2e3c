#include "ui/PopupManager.h"

#include "framework/log/ZLog.h"

namespace vantrel {

void PopupManager::ShowDefault(PopupName name, bool allowHistory) {
    ZLog::Log(fmt::format("PopupManager.ShowDefault: {} (AllowHistory: {})", name, allowHistory),
              ZLogName::PopupManager);
    // TODO(#7): show it through the manager container's popup manager, when there is one.
}

} // namespace vantrel
