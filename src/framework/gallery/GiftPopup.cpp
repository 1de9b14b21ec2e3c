/*
 * Fills the popup from its data and reports a claim through the data's own OnClaim. OnShow asks
 * for the click listeners through AddEvents, and OnHide gives them up through RemoveEvents.
 */
#include "framework/gallery/GiftPopup.h"

#include "engine/animation/Particles.h"
#include "engine/render/Text.h"
#include "framework/widgets/ZButton.h"

namespace vantrel {

REGISTER_COMPONENT(GiftPopup);

void GiftPopup::Bind(Binder& scene) {
    scene("TxtInfo", _txtInfo)("Reward/TxtAmount", _txtAmount)("Sparkles", _sparkles);
    scene("BtnClaim", _btnClaim)("BtnHide", _btnHide);
}

void GiftPopup::OnShow() {
    AddEvents();
    _txtInfo->SetText(fmt::format("<color=violet-shade>{}</color> has sent you something shiny!", Data().Sender));
    _txtAmount->SetText(fmt::format("+{}", Data().Gems));
}

void GiftPopup::OnAddEvents() {
    _btnClaim->AddOnClickListener(this, &GiftPopup::OnClaim);
    _btnHide->AddOnClickListener(this, &GiftPopup::Hide);
}

void GiftPopup::OnRemoveEvents() {
    _btnClaim->RemoveOnClickListener();
    _btnHide->RemoveOnClickListener();
}

void GiftPopup::OnPopupShowAnimationFinished() {
    _sparkles->Play();
}

void GiftPopup::OnClaim() {
    // The action runs before Hide is called, so the popup's data is still in place for it.
    Data().OnClaim();
    Hide();
}

} // namespace vantrel
