#pragma once

#include "framework/ui/ZPopupConfig.h"

namespace vantrel {

class PopupManager;

/// Decides when the popups of one PopupType may appear. The manager owns it.
class ZPopupModule {
public:
    explicit ZPopupModule(PopupManager& popupManager) : _popupManager(popupManager) {}
    virtual ~ZPopupModule() = default;

    /// True when the popup may be shown now; false when it was queued or refused.
    bool Show(Shared<ZPopupConfig> config) {
        _popupConfig = std::move(config);
        return OnShow();
    }

    void Hide(bool waitForHideAll) {
        if (!waitForHideAll)
            OnHide();
    }

protected:
    virtual bool OnShow() = 0;
    virtual void OnHide() {}

    PopupManager& _popupManager;
    Shared<ZPopupConfig> _popupConfig; ///< Of the latest Show.
};

} // namespace vantrel
