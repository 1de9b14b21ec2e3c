/*
 * Declares the super deal's popup and its data. It overrides both OnHideOffer, to stop the
 * countdown, and OnClose, to send the exit, so the two steps stay separate.
 */
#pragma once

#include "data/store/OfferDbo.h"
#include "monetization/offers/popups/OfferPopupBase.h"

namespace vantrel {

class OfferCountdown;
class OfferRewardRow;

struct SuperDealOfferPopupData {
    Shared<SuperDealOfferDbo> OfferData;
};

class SuperDealOfferPopup final : public OfferPopupBase<SuperDealOfferPopupData> {
    void OnBind(Binder& scene) override;
    std::string OnShowOffer() override;
    void OnHideOffer() override;
    void OnClose() override;

    Ref<Text> _txtBonusInfoValue;
    Ref<Text> _txtInfo;
    Ref<Text> _txtFirstPurchaseInfo;
    Ref<OfferRewardRow> _rewards;
    Ref<OfferCountdown> _countdown;
};

} // namespace vantrel
