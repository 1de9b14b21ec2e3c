#pragma once

#include "engine/core/Enum.h"
#include "framework/ui/ZData.h"

namespace vantrel {

/// The game lists the members.
enum class PopupName;

NAMED_ENUM(PopupType, Default, Modal, Master, Force);

/// A request to show a popup. Requests are held as Shared and compared by identity.
struct ZPopupConfig {
    virtual ~ZPopupConfig() = default;

    vantrel::PopupName PopupName{};
    PopupType Type = PopupType::Default;
    ZData Data;
    bool AllowHistory = false;      ///< The request joins the history when the popup closes.
    bool AddChain = false;          ///< A Force popup joins the chain.
    bool UseChain = false;          ///< Closing walks the chain back, where it would clear it.
    int ChainIndex = 0;             ///< The last entry that walking back keeps; -1 drops only the newest.
    bool ShowPreviousPopup = false; ///< Closing shows the history's newest entry.

    bool IsModal() const { return Type == PopupType::Modal; }
};

} // namespace vantrel
