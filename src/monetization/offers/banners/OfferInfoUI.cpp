/*
 * Shows the home screen's offer banners and opens the offer's popup on a click. The template looks
 * up the listing at each show, and an empty entry then serves as the sign that the banner is
 * blank: no content, listener or report. Derived classes draw their own picture and countdown in
 * OnInitChilds, which runs at a show and again at each refresh.
 */
#include "monetization/offers/banners/OfferInfoUI.h"

#include "engine/core/Text.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/Binder.h"
#include "framework/widgets/ZButton.h"
#include "monetization/offers/OfferCountdown.h"
#include "monetization/offers/OfferManager.h"
#include "monetization/store/items/StoreItemFaces.h"
#include "shell/ManagerContainer.h"

namespace vantrel {

REGISTER_COMPONENT(StarterOfferInfoUI);
REGISTER_COMPONENT(SuperDealOfferOfferInfoUI);
REGISTER_COMPONENT(RemoveAdsOfferInfoUI);

namespace {

constexpr std::string_view TIMER_ID = "OfferInfoUI";

} // namespace

template <class TOffer>
void OfferInfoUI<TOffer>::BindBase(Binder& scene) {
    scene("BtnShow", _btnShow)("ImgBackground", _imgBackground)("TxtTitle", _txtTitle);
}

template <class TOffer>
void OfferInfoUI<TOffer>::OnShow() {
    _listing = OfferListing::Find(this->Data().OfferData);
    // Hides the button along with whatever lies under it when the offer has no store entry, and
    // shows it again at a later show that finds one.
    _btnShow->Node().SetActive(static_cast<bool>(_listing.Entry));
    if (!_listing.Entry)
        return;
    _btnShow->SetInteractible(true);
    OnInitChilds();
    _btnShow->AddOnClickListener(this, [this] { OnBtnShowClicked(); });
    _listing.SendAppear("OfferAppearBanner");
}

// Redraws the content without looking up the listing again or reporting another appearance. A
// blank banner stays blank until it is next shown.
template <class TOffer>
void OfferInfoUI<TOffer>::OnRefresh() {
    if (_listing.Entry)
        OnInitChilds();
}

template <class TOffer>
void OfferInfoUI<TOffer>::OnHide() {
    _btnShow->RemoveOnClickListener();
    // Emptying the listing means that a second hide reports no exit, and that a refresh after the
    // hide draws nothing.
    if (const OfferListing listing = std::exchange(_listing, {}); listing.Entry)
        listing.SendExit("OfferExitBanner");
}

template <class TOffer>
void OfferInfoUI<TOffer>::OnBtnShowClicked() {
    // Opening the popup may replace the banner.
    const OfferListing listing = _listing;
    if (ShowPopup())
        listing.SendClick("OfferClickBanner");
}

// Asks the offer manager for permission before opening, as its ShowPopup requires. The result lets
// the caller report a click only when the popup was asked for.
template <class TOffer>
bool OfferInfoUI<TOffer>::ShowPopup() const {
    const TOffer& offer = *this->Data().OfferData;
    if (!Managers().Offer->AllowShowOfferPopup(offer, OfferPopupOpenSource::Home))
        return false;
    Managers().Offer->ShowPopup(offer.Type, offer.Id, OfferPopupOpenSource::Home);
    return true;
}

// The bodies are in this file, so another offer type needs its own instantiation here.
template class OfferInfoUI<StarterOfferDbo>;
template class OfferInfoUI<SuperDealOfferDbo>;
template class OfferInfoUI<RemoveAdsOfferDbo>;

void StarterOfferInfoUI::Bind(Binder& scene) {
    scene("Countdown", _countdown);
}

void StarterOfferInfoUI::OnInitChilds() {
    SetCommonSprite(*_imgBackground, "Image_StarterOffer_InfoUI_Background_" + Data().OfferData->AssetType);
    // A refresh comes through here while the countdown may still be running, so it is stopped
    // before it begins again.
    _countdown->Stop();
    _countdown->Begin(TIMER_ID, *Data().OfferData, _btnShow);
}

void StarterOfferInfoUI::OnHide() {
    OfferInfoUI::OnHide();
    _countdown->Stop();
}

void SuperDealOfferOfferInfoUI::Bind(Binder& scene) {
    scene("Countdown", _countdown);
}

void SuperDealOfferOfferInfoUI::OnInitChilds() {
    const SuperDealOfferDbo& offer = *Data().OfferData;
    // The entry is kept because OnRefresh and OnHide test it to tell whether the banner is in use.
    _listing = {.Entry = _listing.Entry, .Id = offer.Id}; // This banner reports no price.
    SetCommonSprite(*_imgBackground, "Image_SuperDealOffer_InfoBG_" + offer.AssetType);
    _txtTitle->SetText(ToUpper(offer.Name));
    _countdown->Begin(TIMER_ID, offer, _btnShow);
}

void SuperDealOfferOfferInfoUI::OnHide() {
    OfferInfoUI::OnHide();
    _countdown->End();
}

void RemoveAdsOfferInfoUI::OnBtnShowClicked() {
    _listing.SendAppear("OfferClickPopup");
    ShowPopup();
}

} // namespace vantrel
