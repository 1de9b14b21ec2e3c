/*
 * Fills the popup from its data on each show. Whether an OkAction is present decides both the
 * button and which of the two backgrounds is visible.
 */
#include "shell/loading/StopInitializingPopup.h"

#include "engine/render/Text.h"
#include "engine/scene/Binder.h"
#include "framework/widgets/ZButton.h"

namespace vantrel {

REGISTER_COMPONENT(StopInitializingPopup);

void StopInitializingPopup::Bind(Binder& scene) {
    scene("TxtMessage", _txtMessage)("TxtMessageCode", _txtMessageCode)("BtnOk", _btnOk);
    scene("ImgBgWithButton", _imgBgWithButton)("ImgBgWithoutButton", _imgBgWithoutButton);
}

void StopInitializingPopup::OnShow() {
    const bool hasButton = Data().HasOkAction();
    // Added even when there is no action, as the button is then hidden and cannot be tapped. The
    // action is looked up at the tap.
    _btnOk->AddOnClickListener(this, [this] { Data().OkAction(); });
    _btnOk->Node().SetActive(hasButton);
    _imgBgWithButton->SetActive(hasButton);
    _imgBgWithoutButton->SetActive(!hasButton);
    _txtMessage->SetText(Data().Message);
    _txtMessageCode->SetText("Code: " + Data().MessageCode);
}

void StopInitializingPopup::OnHide() {
    _btnOk->RemoveOnClickListener();
}

} // namespace vantrel
