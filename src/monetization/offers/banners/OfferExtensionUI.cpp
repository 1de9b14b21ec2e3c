/*
 * Fills and runs the strips that sell an offer inside another popup. The template does the shared
 * work: it finds the store listing, shows the price, wires the button, and reports appearance,
 * click and exit. Each kind adds its own content through OnInitChilds, which runs in the middle of
 * OnShow.
 */
#include "monetization/offers/banners/OfferExtensionUI.h"

#include "data/store/StoreDbo.h"
#include "engine/animation/Animator.h"
#include "engine/render/Text.h"
#include "engine/scene/Binder.h"
#include "framework/widgets/ZButton.h"
#include "monetization/offers/OfferCountdown.h"
#include "monetization/offers/boxes/OfferRewardRow.h"
#include "monetization/purchase/PurchaseManager.h"
#include "shell/ManagerContainer.h"

namespace vantrel {

REGISTER_COMPONENT(StarterOfferExtensionUI);
REGISTER_COMPONENT(RemoveAdsOfferExtensionUI);

template <class TOffer>
void OfferExtensionUI<TOffer>::BindBase(Binder& scene) {
    scene(".", _animator)("TxtOfferTitle", _txtTitle)("Rewards", _rewards);
    scene("BtnPurchaseOffer", _btnPurchase)("BtnPurchaseOffer/Label", _txtPrice);
}

template <class TOffer>
void OfferExtensionUI<TOffer>::OnShow() {
    // Must come first: the price, the rewards, the purchase and the reports all read the listing.
    // Its entry is used without a check.
    _listing = OfferListing::Find(this->Data().OfferData);
    _btnPurchase->SetInteractible(true);
    _txtPrice->SetText(_listing.Entry->LocalizedPriceText);
    OnInitChilds();
    _btnPurchase->AddOnClickListener(this, [this] { OnBtnPurchaseClicked(); });
    _animator->SetBool("Enter", true);
    _listing.SendAppear("OfferAppearPopup");
}

// An override has to call this as well, or the rewards and the click listener stay and the exit
// goes unreported.
template <class TOffer>
void OfferExtensionUI<TOffer>::OnHide() {
    _rewards->Clear();
    _btnPurchase->RemoveOnClickListener();
    _listing.SendExit("OfferExitPopup");
}

template <class TOffer>
void OfferExtensionUI<TOffer>::OnBtnPurchaseClicked() const {
    Managers().Purchase->Purchase(_listing.Entry, SourceUI::OfferPopup);
    _listing.SendClick("OfferClickPopup");
}

// The template's bodies live in this file, so each offer type that uses it needs a line here, or
// the program will not link.
template class OfferExtensionUI<StarterOfferDbo>;
template class OfferExtensionUI<RemoveAdsOfferDbo>;

void StarterOfferExtensionUI::Bind(Binder& scene) {
    scene("TxtSplash", _txtSplash)("Countdown", _countdown);
}

void StarterOfferExtensionUI::OnInitChilds() {
    const StarterOfferDbo& offer = *Data().OfferData;
    _txtTitle->SetText(offer.Name);
    _txtSplash->SetText(offer.SplashInformation);
    _rewards->Fill(*_listing.Entry, PlusMarkers::Between);
    _countdown->Begin("StarterOfferExtensionUI", offer, _btnPurchase);
}

// Ends the countdown, which was given the purchase button, before the base tears the strip down.
void StarterOfferExtensionUI::OnHide() {
    _countdown->End();
    OfferExtensionUI::OnHide();
}

void RemoveAdsOfferExtensionUI::Bind(Binder& scene) {
    scene("ForeverInfo", _foreverInfoContainer);
}

void RemoveAdsOfferExtensionUI::OnInitChilds() {
    // The plus after the last box leads on to the layout's own box, such as the forever notice
    // that the next line shows for a permanent offer.
    _rewards->Fill(*_listing.Entry, PlusMarkers::AfterEach);
    _foreverInfoContainer->SetActive(Data().OfferData->IsPermanent());
}

} // namespace vantrel
