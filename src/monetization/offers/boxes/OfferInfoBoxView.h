#pragma once

#include "engine/core/Shared.h"
#include "engine/scene/Component.h"

namespace vantrel {

class Image;
class Text;
struct StoreItemDbo;

/// One of the things that an offer gives. Each kind has a template of its own name.
class OfferInfoBoxView : public Component {
public:
    /// Makes the item's kind of box in a slot, and draws it. A booster has none.
    static void Create(const Shared<StoreItemDbo>& item, vantrel::Node& slot);

    void BindBase(Binder& scene) final;

    void SetDbo(Shared<StoreItemDbo> dbo) { _dbo = std::move(dbo); }
    /// Changes nothing without an item, or with one of another kind.
    void Init();

protected:
    virtual void OnInit() = 0;

    Ref<Image> _imgContent;
    Ref<Text> _txtValue;
    Shared<StoreItemDbo> _dbo;
};

/// Gems, or some time's worth of cash.
class CurrencyOfferInfoBoxView final : public OfferInfoBoxView {
    void OnInit() override;
};

/// Minutes without ads; none stands for ever.
class RemoveAdsOfferInfoBoxView final : public OfferInfoBoxView {
public:
    void Bind(Binder& scene) override;

private:
    void OnInit() override;

    Ref<vantrel::Node> _txtForever;
};

class OfflineCashManagerOfferInfoBoxView final : public OfferInfoBoxView {
    void OnInit() override;
};

} // namespace vantrel
