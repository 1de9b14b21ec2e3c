/*
 * Shows the starter offer: art, glow and background are picked by the offer's AssetType, the row
 * lists the rewards, and a countdown runs from show to hide. The countdown is also handed the
 * purchase button, which comes from the base class.
 */
#include "monetization/offers/popups/StarterOfferPopup.h"

#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/Binder.h"
#include "monetization/offers/OfferCountdown.h"
#include "monetization/offers/boxes/OfferRewardRow.h"
#include "monetization/store/items/StoreItemFaces.h"

namespace vantrel {

REGISTER_COMPONENT(StarterOfferPopup);

void StarterOfferPopup::OnBind(Binder& scene) {
    scene("ImgArt", _imgArt)("ImgGlow", _imgGlow)("TxtSplash", _txtSplashInfo)("TxtInfo", _txtInfo);
    scene("TxtFootnote", _txtFirstPurchaseInfo)("Rewards", _rewards)("Countdown", _countdown);
}

std::string StarterOfferPopup::OnShowOffer() {
    const StarterOfferDbo& offer = *Data().OfferData;
    SetCommonSprite(*_imgArt, "Image_StarterOffer_Popup_Art_" + offer.AssetType);
    SetCommonSprite(*_imgGlow, "Image_StarterOffer_Popup_Glow_" + offer.AssetType);
    _txtInfo->SetText(offer.OfferInformation);
    // Set both ways on each show, so a popup that hid the text for the last offer brings it back
    // for another.
    _txtInfo->Node().SetActive(!offer.IsLast());
    _txtFirstPurchaseInfo->SetText(FIRST_PURCHASE_INFO);
    _txtSplashInfo->SetText(offer.SplashInformation);
    _rewards->Fill(*_listing.Entry);
    _countdown->Begin("StarterOfferPopup", offer, _btnPurchase);
    return "Image_StarterOffer_Popup_Background_" + offer.AssetType;
}

void StarterOfferPopup::OnHideOffer() {
    _countdown->Stop();
    SendExit();
}

} // namespace vantrel
