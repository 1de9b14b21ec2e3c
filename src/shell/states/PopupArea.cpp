/*
 * Listens to the popup manager while shown and switches three images to suit the popup that opens
 * or closes. A full-screen popup gets the backdrop alone, and any other popup gets the shade for
 * its type.
 */
#include "shell/states/PopupArea.h"

#include "engine/scene/Binder.h"
#include "shell/ManagerContainer.h"
#include "ui/PopupManager.h"

namespace vantrel {

REGISTER_COMPONENT(PopupArea);

void PopupArea::Bind(Binder& scene) {
    scene("ImgOverlay", _imgOverlaySafeArea)("ImgOverlayModal", _imgOverlaySafeAreaModal);
    scene("ImgBackdrop", _imgBackgroundSafeArea);
}

void PopupArea::OnShow() {
    Managers().Popup->OnShowPopupEvent.Add(this, &PopupArea::OnShowPopup);
    Managers().Popup->OnHidePopupEvent.Add(this, &PopupArea::OnHidePopup);
}

// Undoes OnShow, so a hidden area no longer reacts to popups.
void PopupArea::OnHide() {
    Managers().Popup->OnShowPopupEvent.RemoveAll(this);
    Managers().Popup->OnHidePopupEvent.RemoveAll(this);
}

void PopupArea::OnShowPopup(const OnShowPopupEventArgs& e) {
    if (e.PopupUIType == PopupUIType::FullScreen) {
        // Both shades go off, as one may still be lit by a popup opened earlier.
        _imgOverlaySafeArea->SetActive(false);
        _imgOverlaySafeAreaModal->SetActive(false);
        _imgBackgroundSafeArea->SetActive(true);
    } else {
        OverlayOf(e).SetActive(true);
    }
}

void PopupArea::OnHidePopup(const OnHidePopupEventArgs& e) {
    if (e.PopupUIType == PopupUIType::FullScreen)
        _imgBackgroundSafeArea->SetActive(false);
    // Runs for full-screen popups too, so these turn off the backdrop and the shade of their type.
    OverlayOf(e).SetActive(false);
}

Node& PopupArea::OverlayOf(const OnShowPopupEventArgs& popup) const {
    return popup.PopupType == PopupType::Modal ? *_imgOverlaySafeAreaModal : *_imgOverlaySafeArea;
}

} // namespace vantrel
