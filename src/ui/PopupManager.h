#pragma once

#include "framework/lifecycle/ZManager.h"
#include "ui/PopupName.h"

namespace vantrel {

/// The gate through which every popup is opened.
class PopupManager final : public ZManager {
public:
    /// Asks the game's manager for a Default popup that needs no data and does not bring back the previous one.
    static void ShowDefault(PopupName name, bool allowHistory);
};

} // namespace vantrel
