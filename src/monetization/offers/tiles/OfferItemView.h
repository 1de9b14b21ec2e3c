#pragma once

#include "data/store/OfferDbo.h"
#include "engine/scene/Component.h"
#include "monetization/offers/OfferListing.h"

namespace vantrel {

class Image;
class OfferCountdown;
class OfferInfoBoxView;
class OfferRewardRow;
class Text;
class ZButton;

/// An offer's tile in the store. Each kind has a template of its own name.
class IOfferItemView : public Component {
public:
    void BindBase(Binder& scene) final;

    void SetData(const OfferItemDbo& entry);
    /// A tile whose offer is no longer live hides itself.
    void Begin();
    void End();

protected:
    /// May be empty.
    virtual Shared<OfferDbo> FindOffer(const std::string& id) const = 0;
    /// Draws what is this kind's own, and names its frame.
    virtual std::string OnBegin() = 0;
    virtual void OnEnd() {}

    Shared<OfferDbo> _offerData;
    OfferListing _listing;
    Ref<Text> _txtTitle;
    Ref<ZButton> _btnPurchase;

private:
    void OnBtnInfoClick() const;

    Ref<Image> _imgFrame;
    Ref<Text> _txtPrice;
    Ref<ZButton> _btnInfo;
};

/// The two kinds that end.
class TimedOfferItemView : public IOfferItemView {
public:
    void Bind(Binder& scene) final;

protected:
    Ref<Text> _txtSplashInfo;
    Ref<OfferRewardRow> _rewards;
    Ref<OfferCountdown> _countdown;

private:
    void OnEnd() final;
};

class StarterOfferItemView final : public TimedOfferItemView {
    Shared<OfferDbo> FindOffer(const std::string& id) const override;
    std::string OnBegin() override;
};

class SuperDealOfferItemView final : public TimedOfferItemView {
    Shared<OfferDbo> FindOffer(const std::string& id) const override;
    std::string OnBegin() override;
};

class RemoveAdsOfferItemView final : public IOfferItemView {
public:
    void Bind(Binder& scene) override;

private:
    Shared<OfferDbo> FindOffer(const std::string& id) const override;
    std::string OnBegin() override;
    void OnEnd() override;

    Ref<OfferRewardRow> _rewards;
    Ref<vantrel::Node> _foreverInfoContainer;
};

class OfflineCashManagerOfferItemView final : public IOfferItemView {
public:
    void Bind(Binder& scene) override;

private:
    Shared<OfferDbo> FindOffer(const std::string& id) const override;
    std::string OnBegin() override;

    Ref<OfferInfoBoxView> _offlineCashManagerOfferInfoBoxView;
    Ref<Text> _txtInfo;
};

} // namespace vantrel
