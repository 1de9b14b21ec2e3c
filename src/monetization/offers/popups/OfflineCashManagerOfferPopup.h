/*
 * Declares the offline cash manager popup and the data it is opened with. OfferData must be set,
 * since OnShowOffer dereferences it, while the hide callback is tested before it is called.
 */
#pragma once

#include "data/store/OfferDbo.h"
#include "monetization/offers/popups/OfferPopupBase.h"

namespace vantrel {

class OfferInfoBoxView;

struct OfflineCashManagerOfferPopupData {
    Shared<OfflineCashManagerOfferDbo> OfferData;
    Action OnOfflineCashManagerOfferPopupHide{}; ///< May be empty.
};

class OfflineCashManagerOfferPopup final : public OfferPopupBase<OfflineCashManagerOfferPopupData> {
    void OnBind(Binder& scene) override;
    std::string OnShowOffer() override;
    void OnClose() override;
    void OnPurchase() override;

    Ref<Text> _txtDurationInfo;
    Ref<Text> _txtInfo;
    Ref<OfferInfoBoxView> _offlineCashManagerOfferInfoBoxView;
};

} // namespace vantrel
