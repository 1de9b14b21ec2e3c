/*
 * Declares the offer module that sells the offline cash manager, filling in the hooks that
 * OfferModule calls.
 */
#pragma once

#include "monetization/offers/modules/OfferModule.h"

namespace vantrel {

/// The manager who keeps the factories earning for longer. Its offers never open by themselves.
class OfferModuleOfflineCashManager final : public OfferModule {
public:
    OfferModuleOfflineCashManager();

private:
    SharedList<OfferDbo> Offers() const override;
    void OpenPopup(const Shared<OfferDbo>& offer) const override;

    void OnBegin() override;
    void OnEnd() override;
    void OnRequestOffers() override;
    // One offer in the list is enough to stop further requests.
    bool OnAllowRequest() const override { return Offers().empty(); }
    bool OnAllowShowOffer() const override;
    bool OnAllowShowOfferPopup() const override;
    bool OnAllowShowOfferStore() const override;
    // The banner follows the popup's rule, so both are withheld while Managers().Offline is
    // active.
    bool OnAllowShowOfferBanner() const override { return OnAllowShowOfferPopup(); }
    void OnShowOfferPopup(OfferPopupOpenSource source) override;
    void OnRandomShowOfferPopup(OfferPopupOpenSource source) override { ShowAnyOfferPopup(source); }
};

} // namespace vantrel
