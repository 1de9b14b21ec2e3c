/*
 * Wraps the view for missing gems in a popup with a hide button. OnShow copies the price and
 * source into the view before calling its Show, which reads the price at once. OnHide stops the
 * view and drops the listener.
 */
#include "monetization/purchase/PurchaseGetMorePopup.h"

#include "engine/scene/Binder.h"
#include "framework/widgets/ZButton.h"
#include "monetization/purchase/OfferPopupNotEnoughGemView.h"
#include "shell/AudioManager.h"
#include "shell/ManagerContainer.h"

namespace vantrel {

REGISTER_COMPONENT(PurchaseGetMorePopup);

void PurchaseGetMorePopup::Bind(Binder& scene) {
    scene("NotEnoughGemView", _notEnoughGemView)("BtnHide", _btnHide);
}

void PurchaseGetMorePopup::OnShow() {
    _notEnoughGemView->RequiredAmount = Data().RequiredAmount;
    _notEnoughGemView->SourceUI = Data().SourceUI;
    _notEnoughGemView->Show();
    AddEvents();
}

void PurchaseGetMorePopup::OnHide() {
    _notEnoughGemView->Hide();
    RemoveEvents();
    // Comes last, so the callback runs with the view and the listener already detached.
    if (Data().OnHide)
        Data().OnHide();
}

void PurchaseGetMorePopup::OnAddEvents() {
    _btnHide->AddOnClickListener(this, [this] {
        Managers().Audio->PlayCloseButtonAudio();
        Hide();
    });
}

void PurchaseGetMorePopup::OnRemoveEvents() {
    _btnHide->RemoveOnClickListener();
}

} // namespace vantrel
