/*
 * Declares the offer module for ad removal, filling in the hooks that OfferModule calls.
 */
#pragma once

#include "monetization/offers/modules/OfferModule.h"

namespace vantrel {

/// Ad-free time for sale, to a player who has used up the free trial.
class OfferModuleRemoveAds final : public OfferModule {
public:
    OfferModuleRemoveAds();

private:
    SharedList<OfferDbo> Offers() const override;
    void OpenPopup(const Shared<OfferDbo>& offer) const override;

    void OnBegin() override;
    void OnEnd() override;
    void OnRequestOffers() override;
    // Asks the backend only while the list is empty.
    bool OnAllowRequest() const override { return Offers().empty(); }
    bool OnAllowShowOffer() const override;
    bool OnAllowShowOfferPopup() const override;
    bool OnAllowShowOfferStore() const override;
    // Shares the popup's rule, so an active ad removal hides the banner too.
    bool OnAllowShowOfferBanner() const override { return OnAllowShowOfferPopup(); }
    void OnShowOfferPopup(OfferPopupOpenSource source) override;
    // Unlike OnShowOfferPopup, this does not depend on the source being Auto.
    void OnRandomShowOfferPopup(OfferPopupOpenSource source) override { ShowAnyOfferPopup(source); }
};

} // namespace vantrel
