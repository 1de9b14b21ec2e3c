/*
 * Declares the strips that offer a purchase within another popup, as one template and a final
 * class for each kind of offer. The base fixes the order of showing and binding by making those
 * steps final, and leaves the content to the derived classes.
 */
#pragma once

#include "data/store/OfferDbo.h"
#include "framework/ui/ZBehaviour.h"
#include "monetization/offers/OfferListing.h"

namespace vantrel {

class Animator;
class OfferCountdown;
class OfferRewardRow;
class Text;
class ZButton;

// What the strip's opener hands over. The offer is dereferenced without a check, so it must not be
// null.
template <class TOffer>
struct OfferExtensionUIData {
    Shared<TOffer> OfferData;
};

/// A strip under another popup, which sells an offer on the spot. The offer must be in the store.
template <class TOffer>
class OfferExtensionUI : public ZBehaviour<OfferExtensionUIData<TOffer>> {
public:
    void BindBase(Binder& scene) final;

protected:
    // Called by OnShow once the listing is found and the price is set, but before the click
    // listener is added.
    virtual void OnInitChilds() = 0;
    void OnHide() override;

    // Filled anew at each show, so it is valid in OnInitChilds and OnHide.
    OfferListing _listing;
    Ref<ZButton> _btnPurchase;
    Ref<Text> _txtTitle;
    Ref<OfferRewardRow> _rewards;

private:
    void OnShow() final;
    void OnBtnPurchaseClicked() const;

    Ref<Text> _txtPrice;
    Ref<Animator> _animator;
};

class StarterOfferExtensionUI final : public OfferExtensionUI<StarterOfferDbo> {
public:
    void Bind(Binder& scene) override;

private:
    void OnInitChilds() override;
    void OnHide() override;

    Ref<Text> _txtSplash;
    Ref<OfferCountdown> _countdown;
};

class RemoveAdsOfferExtensionUI final : public OfferExtensionUI<RemoveAdsOfferDbo> {
public:
    void Bind(Binder& scene) override;

private:
    void OnInitChilds() override;

    Ref<vantrel::Node> _foreverInfoContainer;
};

} // namespace vantrel
