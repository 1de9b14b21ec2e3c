#pragma once

#include "monetization/offers/modules/OfferModule.h"

namespace vantrel {

/// Timed offers that come in groups, with a wait between them. The offer manager does not register this module.
class OfferModuleSuperDeal final : public OfferModule {
public:
    OfferModuleSuperDeal();

private:
    SharedList<OfferDbo> Offers() const override;
    void OpenPopup(const Shared<OfferDbo>& offer) const override;

    void OnRequestOffers() override;
    bool OnAllowRequest() const override { return OnIsNextOfferReady(); }
    bool OnIsNextOfferReady() const override;
    bool OnAllowShowOffer() const override { return !Offers().empty(); }
    bool OnAllowShowOffer(const std::string& offerId) const override;
    void OnShowOfferPopup(OfferPopupOpenSource source) override;
    void OnOfferPurchased(const std::string& offerId) override;

    void LogReply(std::string_view step, bool hasData) const;
};

} // namespace vantrel
