/*
 * Declares the popup for ad-free offers and its data. The Limited and Forever nodes are switched
 * as opposites by the offer's permanence. The glow list is shared by AddGlows, which fills it, the
 * routine, which walks it, and OnHideOffer, which empties it.
 */
#pragma once

#include "data/store/OfferDbo.h"
#include "monetization/offers/popups/OfferPopupBase.h"

namespace vantrel {

class OfferRewardRow;

struct RemoveAdsOfferPopupData {
    Shared<RemoveAdsOfferDbo> OfferData;
};

class RemoveAdsOfferPopup final : public OfferPopupBase<RemoveAdsOfferPopupData> {
    void OnBind(Binder& scene) override;
    std::string OnShowOffer() override;
    void OnHideOffer() override;
    void OnPurchase() override;

    void AddGlows();
    Routine BeginGlowAnimations();

    Ref<Text> _txtDayInfo;
    Ref<Text> _txtPromotionAmount;
    Ref<vantrel::Node> _goHeaderLimited;
    Ref<vantrel::Node> _goHeaderForever;
    Ref<vantrel::Node> _goMidLimited;
    Ref<vantrel::Node> _goMidForever;
    Ref<vantrel::Node> _clawOfferInfoBoxViewContainer;
    Ref<OfferRewardRow> _rewards;
    std::vector<Ref<Animator>> _glows; ///< In the order in which they light up.
};

} // namespace vantrel
