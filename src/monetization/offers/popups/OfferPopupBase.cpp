/*
 * Carries an offer popup from binding to closing, leaving what differs between kinds to virtual
 * hooks. OnShow looks up the listing, and the price, the purchase and the analytics calls all work
 * from it until the popup hides. Without a listing entry the popup closes before its buttons get
 * listeners.
 */
#include "monetization/offers/popups/OfferPopupBase.h"

#include "data/store/StoreDbo.h"
#include "engine/core/Text.h"
#include "engine/render/Text.h"
#include "engine/scene/Binder.h"
#include "framework/widgets/ZButton.h"
#include "monetization/offers/popups/OfflineCashManagerOfferPopup.h"
#include "monetization/offers/popups/RemoveAdsOfferPopup.h"
#include "monetization/offers/popups/StarterOfferPopup.h"
#include "monetization/offers/popups/SuperDealOfferPopup.h"
#include "monetization/purchase/PurchaseManager.h"
#include "monetization/store/items/StoreItemFaces.h"
#include "shell/AudioManager.h"
#include "shell/ManagerContainer.h"

namespace vantrel {

template <class TData>
void OfferPopupBase<TData>::Bind(Binder& scene) {
    // The common widgets are bound before OnBind, so a derived popup can already use them there.
    scene("BtnHide", _btnHide)("BtnPurchase", _btnPurchase)("BtnPurchase/Label", _txtPrice)("TxtTitle", _txtTitle);
    OnBind(scene);
}

template <class TData>
void OfferPopupBase<TData>::OnShow() {
    _listing = OfferListing::Find(this->Data().OfferData);
    if (!_listing.Entry) {
        Close();
        return;
    }
    _listing.SendAppear("OfferAppearFullScreen");
    _txtTitle->SetText(ToUpper(this->Data().OfferData->Name));
    _txtPrice->SetText(_listing.Entry->LocalizedPriceText);
    // OnShowOffer does two jobs in this call: it draws the kind's own content and returns the name
    // of the backdrop sprite.
    SetCommonSprite(*this->_imgBackgroundSafeArea, OnShowOffer());
    this->AddEvents();
}

template <class TData>
void OfferPopupBase<TData>::OnHide() {
    this->RemoveEvents();
    // A popup that found no entry never reported an appearance, so it must not report an exit.
    if (_listing.Entry)
        OnHideOffer();
}

template <class TData>
void OfferPopupBase<TData>::OnAddEvents() {
    _btnPurchase->AddOnClickListener(this, [this] { OnPurchase(); });
    _btnHide->AddOnClickListener(this, [this] {
        Managers().Audio->PlayCloseButtonAudio();
        Close();
    });
}

template <class TData>
void OfferPopupBase<TData>::OnRemoveEvents() {
    _btnPurchase->RemoveOnClickListener();
    _btnHide->RemoveOnClickListener();
}

template <class TData>
void OfferPopupBase<TData>::Purchase(SourceUI source) const {
    Managers().Purchase->Purchase(_listing.Entry, source);
    _listing.SendClick("OfferClickFullScreen");
}

template <class TData>
void OfferPopupBase<TData>::Close() {
    // OnClose runs while the popup is still showing, so visibility has to be checked again
    // afterwards.
    OnClose();
    // The opener's callback may have replaced this popup already.
    if (this->Visible())
        this->Hide();
}

// The template's bodies are in this source file, so each data type must be instantiated here. A
// popup with a new data type needs its own line, or it will not link.
template class OfferPopupBase<StarterOfferPopupData>;
template class OfferPopupBase<SuperDealOfferPopupData>;
template class OfferPopupBase<RemoveAdsOfferPopupData>;
template class OfferPopupBase<OfflineCashManagerOfferPopupData>;

} // namespace vantrel
