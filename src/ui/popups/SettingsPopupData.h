#pragma once

#include <functional>

namespace vantrel {

struct SettingsPopupData {
    bool NewMessage = false; ///< Support has written, and the player has not read it.
    /// Takes the new state of the scoreboard's badge.
    std::function<void(bool)> OnNotificationSeen;
};

} // namespace vantrel
