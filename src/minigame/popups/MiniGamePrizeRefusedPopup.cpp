/*
 * Fills the message with the refused prize and closes on OK; it only informs, and changes no
 * balance itself.
 */
#include "minigame/popups/MiniGamePrizeRefusedPopup.h"

#include "engine/render/Text.h"
#include "engine/scene/Binder.h"
#include "framework/widgets/ZButton.h"
#include "shell/AudioManager.h"
#include "shell/ManagerContainer.h"

namespace vantrel {

REGISTER_COMPONENT(MiniGamePrizeRefusedPopup);

void MiniGamePrizeRefusedPopup::Bind(Binder& scene) {
    scene("TxtInfo", _txtInfo)("BtnOk", _btnOk);
}

void MiniGamePrizeRefusedPopup::OnShow() {
    // Prize is set in mid-sentence, so it has to be a phrase with its own article and no full
    // stop.
    _txtInfo->SetText(
        fmt::format("The server did not grant {} in the claw machine. Your gems show what it holds.", Data().Prize));
    _btnOk->AddOnClickListener(this, [this] {
        Managers().Audio->PlayCloseButtonAudio();
        Hide();
    });
}

// Takes back the listener added in OnShow, so that showing the popup again does not start with an
// old one.
void MiniGamePrizeRefusedPopup::OnHide() {
    _btnOk->RemoveOnClickListener();
}

} // namespace vantrel
