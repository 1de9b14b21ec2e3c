/*
 * Shows a super deal with its bonus multiplier, rewards and countdown. The countdown runs from
 * OnShowOffer to OnHideOffer, while the exit is sent apart from that, in OnClose.
 */
#include "monetization/offers/popups/SuperDealOfferPopup.h"

#include "engine/render/Text.h"
#include "engine/scene/Binder.h"
#include "monetization/offers/OfferCountdown.h"
#include "monetization/offers/boxes/OfferRewardRow.h"

namespace vantrel {

REGISTER_COMPONENT(SuperDealOfferPopup);

void SuperDealOfferPopup::OnBind(Binder& scene) {
    scene("TxtSplash", _txtBonusInfoValue)("TxtInfo", _txtInfo)("TxtFootnote", _txtFirstPurchaseInfo);
    scene("Rewards", _rewards)("Countdown", _countdown);
}

std::string SuperDealOfferPopup::OnShowOffer() {
    const SuperDealOfferDbo& offer = *Data().OfferData;
    _txtInfo->SetText(offer.OfferInformation);
    _txtFirstPurchaseInfo->SetText(FIRST_PURCHASE_INFO);
    // A MultiplierValue of 3 reads x3.
    _txtBonusInfoValue->SetText(fmt::format("x{}", offer.MultiplierValue));
    _rewards->Fill(*_listing.Entry);
    _countdown->Begin("StarterOfferPopup", offer, _btnPurchase);
    return "Image_SuperDealOffer_PopupBG_" + offer.AssetType;
}

void SuperDealOfferPopup::OnHideOffer() {
    _countdown->Stop();
}

void SuperDealOfferPopup::OnClose() {
    // Without a listing entry no exit is sent.
    if (_listing.Entry)
        SendExit();
}

} // namespace vantrel
