/*
 * Shows an amount of cash with the current sector's pictures, while a subclass supplies the amount
 * and the collecting. OnShow fills in the popup and attaches the button, whose click hides it, and
 * OnHide collects.
 */
#include "screens/CashResultPopup.h"

#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "framework/util/ZDoubleExtension.h"
#include "framework/widgets/ZButton.h"
#include "screens/CurrentSectorArt.h"
#include "shell/AudioManager.h"
#include "shell/ManagerContainer.h"
#include "ui/components/SectorCashIconComponent.h"

namespace vantrel {

void CashResultPopup::Bind(Binder& scene) {
    scene("TxtValue", _txtValue)("BtnOk", _btnOk)("ImgSectorCash", _imgSectorCash)("ImgCashPile", _imgCashPile);
}

void CashResultPopup::OnShow() {
    _txtValue->SetText(ZDoubleExtension::FormatDouble(Amount()));
    _imgCashPile->SetSprite(CurrentSectorArt::GetSprite("Image_SectorCash_XL"));
    CurrentSectorArt::ShowCoin(*_imgSectorCash, false);
    AddEvents();
}

void CashResultPopup::OnHide() {
    // Collecting belongs to hiding, so closing without the button counts too.
    OnCollect();
    RemoveEvents();
}

void CashResultPopup::OnAddEvents() {
    _btnOk->AddOnClickListener(this, &CashResultPopup::OnBtnOkClick);
}

void CashResultPopup::OnRemoveEvents() {
    _btnOk->RemoveOnClickListener();
}

void CashResultPopup::OnBtnOkClick() {
    Managers().Audio->PlayCommonButtonAudio();
    // Does not collect by itself, since OnHide would then do it a second time.
    Hide();
}

} // namespace vantrel
