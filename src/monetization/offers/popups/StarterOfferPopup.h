/*
 * Declares the starter offer's popup and its data. OfferData must be set before showing, and the
 * countdown begun in OnShowOffer is the one that OnHideOffer stops.
 */
#pragma once

#include "data/store/OfferDbo.h"
#include "monetization/offers/popups/OfferPopupBase.h"

namespace vantrel {

class OfferCountdown;
class OfferRewardRow;

struct StarterOfferPopupData {
    Shared<StarterOfferDbo> OfferData;
};

class StarterOfferPopup final : public OfferPopupBase<StarterOfferPopupData> {
    void OnBind(Binder& scene) override;
    std::string OnShowOffer() override;
    void OnHideOffer() override;

    Ref<Image> _imgArt;
    Ref<Image> _imgGlow;
    Ref<Text> _txtSplashInfo;
    Ref<Text> _txtInfo;
    Ref<Text> _txtFirstPurchaseInfo;
    Ref<OfferRewardRow> _rewards;
    Ref<OfferCountdown> _countdown;
};

} // namespace vantrel
