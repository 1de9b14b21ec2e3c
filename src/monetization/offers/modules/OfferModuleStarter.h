#pragma once

#include "monetization/offers/modules/OfferModule.h"

namespace vantrel {

/// A sequence of timed offers, of which the player holds one. The last stays on sale after it has expired.
class OfferModuleStarter final : public OfferModule {
public:
    OfferModuleStarter();

    bool HasActiveOffer() const { return static_cast<bool>(_offerDbo); }
    /// Since the product tutorial, for the sequence to begin.
    static bool HasPlayedEnoughSessions();

private:
    SharedList<OfferDbo> Offers() const override;
    void OpenPopup(const Shared<OfferDbo>& offer) const override;

    void OnBegin() override;
    void OnEnd() override;
    void OnRefreshActiveOfferList() override;
    void OnRequestOffers() override;
    bool OnAllowRequest() const override;
    bool OnAllowShowOffer() const override;
    bool OnAllowShowOffer(const std::string& /*offerId*/) const override { return OnAllowShowOffer(); }
    bool OnAllowShowOfferPopupAutomatic() const override;
    bool OnAllowShowOfferBanner() const override { return _offerDbo && !_offerDbo->IsExpired(); }
    bool OnAllowShowOfferBanner(const std::string& /*offerId*/) const override { return true; }
    void OnShowOfferPopup(const std::string& offerId, OfferPopupOpenSource source) override;
    void OnShowOfferPopup(OfferPopupOpenSource source) override;
    bool OnSetManualInitialize() const override;
    void OnOfferPurchased(const std::string& offerId) override;

    void ReportPopup(OfferPopupOpenSource source) const;

    Shared<StarterOfferDbo> _offerDbo; ///< May be empty.
};

} // namespace vantrel
