#pragma once

#include "monetization/store/items/StoreItemFaces.h"
#include "monetization/store/items/StoreItemViewBase.h"

namespace vantrel {

/// A pack of gems or of cash. Its template is "StoreItemView".
class StoreCurrencyItemView final : public StoreItemViewBase {
public:
    void Bind(Binder& scene) override;

    /// Makes it the tutorial's gift, or takes that back.
    void SetIsFree(bool isFree);

private:
    void OnInit() override;
    void OnBegin() override { SetDiscountState(); }
    void OnRefresh() override;

    void SetDiscountState();
    void SetFreeAmount();

    CurrencyPackFace _face;
    Ref<Image> _imgPricePlate;
    Ref<Image> _imgPriceIcon;
    Ref<Image> _imgDiscountBubble;
    Ref<Text> _txtDescription;
    Ref<Text> _txtSale;
    Ref<Text> _txtDiscountValue;
    Ref<Text> _txtDiscountWord;
    Ref<vantrel::Node> _descriptionBanner;
    Ref<vantrel::Node> _mostPopularBanner;
    Ref<vantrel::Node> _bestValueBanner;
    Ref<vantrel::Node> _saleBadge;
};

} // namespace vantrel
