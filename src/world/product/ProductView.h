#pragma once

#include "framework/mvc/ZView.h"
#include "world/product/ProductModel.h"

namespace vantrel {

class Image;
class Text;

/// A product on the belt, with its price beneath it.
class ProductView final : public ZView<ProductModel> {
public:
    void Bind(Binder& scene) override;

    /// Shows that picture of the current sector's, and the sector's coin.
    void RefreshSprites(std::string_view spriteName);
    void ShowPrice();
    void HidePrice();

private:
    void OnBegin() override;
    void OnEnd() override;

    Ref<Image> _imgProduct;
    Ref<Image> _imgSectorCash;
    Ref<Text> _tmpPrice;
    double _shownPrice = -1;
};

} // namespace vantrel
