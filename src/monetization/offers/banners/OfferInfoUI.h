#pragma once

#include "data/store/OfferDbo.h"
#include "framework/ui/ZBehaviour.h"
#include "monetization/offers/OfferListing.h"

namespace vantrel {

class Image;
class OfferCountdown;
class Text;
class ZButton;

template <class TOffer>
struct OfferInfoUIData {
    Shared<TOffer> OfferData;
};

/// An offer's banner on the home screen, which opens its popup. It stays blank while its offer is not sold.
template <class TOffer>
class OfferInfoUI : public ZBehaviour<OfferInfoUIData<TOffer>> {
public:
    void BindBase(Binder& scene) final;

protected:
    virtual void OnInitChilds() {}
    virtual void OnBtnShowClicked();
    void OnHide() override;

    /// False when the offer manager refuses.
    bool ShowPopup() const;

    OfferListing _listing;
    Ref<ZButton> _btnShow;
    Ref<Image> _imgBackground;
    Ref<Text> _txtTitle;

private:
    void OnShow() final;
    void OnRefresh() final;
};

class StarterOfferInfoUI final : public OfferInfoUI<StarterOfferDbo> {
public:
    void Bind(Binder& scene) override;

private:
    void OnInitChilds() override;
    void OnHide() override;

    Ref<OfferCountdown> _countdown;
};

class SuperDealOfferOfferInfoUI final : public OfferInfoUI<SuperDealOfferDbo> {
public:
    void Bind(Binder& scene) override;

private:
    void OnInitChilds() override;
    void OnHide() override;

    Ref<OfferCountdown> _countdown;
};

class RemoveAdsOfferInfoUI final : public OfferInfoUI<RemoveAdsOfferDbo> {
    void OnBtnShowClicked() override;
};

} // namespace vantrel
