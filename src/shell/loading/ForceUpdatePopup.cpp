/*
 * Labels the single button by whether a store address is configured, and quits on a tap in either
 * case. Without an address the button reads "QUIT" and no page is opened.
 */
#include "shell/loading/ForceUpdatePopup.h"

#include "engine/input/Device.h"
#include "engine/scene/Binder.h"
#include "framework/widgets/ZButton.h"
#include "shell/AppConfig.h"

namespace vantrel {

REGISTER_COMPONENT(ForceUpdatePopup);

void ForceUpdatePopup::Bind(Binder& scene) {
    scene("BtnOk", _btnOk);
}

void ForceUpdatePopup::OnShow() {
    const std::string& storePage = AppConfig::Instance().AppUrlStore;
    _btnOk->SetText(storePage.empty() ? "QUIT" : "UPDATE");
    // The address is captured by value, so the tap uses the one the label was chosen for.
    _btnOk->AddOnClickListener(this, [storePage] {
        if (!storePage.empty())
            Device::Instance().OpenUrl(storePage);
        App().RequestQuit();
    });
}

void ForceUpdatePopup::OnHide() {
    _btnOk->RemoveOnClickListener();
}

} // namespace vantrel
