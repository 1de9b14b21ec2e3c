#pragma once

#include "framework/ui/ZPopup.h"
#include "monetization/offers/OfferListing.h"
#include "monetization/purchase/SourceUI.h"

namespace vantrel {

class Text;
class ZButton;

/// What the four offers' popups have in common. Their templates build on "OfferScreen".
/// One whose offer is not sold closes as it opens.
template <class TData>
class OfferPopupBase : public ZPopup<TData> {
public:
    void Bind(Binder& scene) final;

protected:
    virtual void OnBind(Binder& scene) = 0;
    /// Draws what is this kind's own, and names its backdrop.
    virtual std::string OnShowOffer() = 0;
    virtual void OnHideOffer() { SendExit(); }
    /// The player closes it, and it is still open.
    virtual void OnClose() {}
    virtual void OnPurchase() { Purchase(SourceUI::StoreOfferPopup); }

    void Purchase(SourceUI source) const;
    void SendExit() const { _listing.SendExit("OfferExitFullScreen"); }

    OfferListing _listing;
    Ref<ZButton> _btnPurchase;
    Ref<Text> _txtTitle;

private:
    void OnShow() final;
    void OnHide() final;
    void OnAddEvents() final;
    void OnRemoveEvents() final;

    void Close();

    Ref<ZButton> _btnHide;
    Ref<Text> _txtPrice;
};

/// Under the price of the offers that give gems and cash.
constexpr std::string_view FIRST_PURCHASE_INFO =
    "(get <color=#FEF304>FREE</color> 60 Galaxy Gems with your first purchase!)";

} // namespace vantrel
