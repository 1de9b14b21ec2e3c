/*
 * Draws a product with its picture, the sector's coin and its boosted price. The sprites are set
 * by the pool, while the price is checked at every begin, as the same view serves again and again.
 */
#include "world/product/ProductView.h"

#include "data/RepositoryManager.h"
#include "data/line/SectorRepository.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "framework/util/ZDoubleExtension.h"
#include "services/resources/ResourceUtil.h"
#include "world/SectorArt.h"
#include "world/product/ProductHelper.h"

namespace vantrel {

REGISTER_COMPONENT(ProductView);

void ProductView::Bind(Binder& scene) {
    scene("ImgProduct", _imgProduct)("ImgSectorCash", _imgSectorCash)("TxtPrice", _tmpPrice);
}

void ProductView::RefreshSprites(std::string_view spriteName) {
    // The coin follows the sector that is current at the time of the call, whatever the sprite
    // name.
    const std::string coinName = ResourceUtil::GetSectorCashSpriteInfo(Repositories().Sector->CurrentSector()->Id);
    _imgProduct->SetSprite(SectorSprite(spriteName));
    _imgSectorCash->SetSprite(SectorSprite(coinName));
}

void ProductView::ShowPrice() {
    _tmpPrice->Node().SetActive(true);
}

void ProductView::HidePrice() {
    _tmpPrice->Node().SetActive(false);
}

void ProductView::OnBegin() {
    Node().SetName("Product_(" + _model->Dbo()->Id + ")");
    Node().SetActive(true);
    // A product out of the pool mostly sells for what it did the last time.
    const double price = ProductHelper::GetUnitPrice(*_model->Dbo(), true);
    // The exchange stores the new price and returns the old one, so 230 after 230 leaves the text
    // alone and 460 rewrites it. The starting value of -1 makes the first price count as new.
    // OnEnd keeps the stored price, since the text stays too.
    if (std::exchange(_shownPrice, price) != price)
        _tmpPrice->SetText(ZDoubleExtension::FormatDouble(price));
}

void ProductView::OnEnd() {
    Node().SetActive(false);
    _model = nullptr;
}

} // namespace vantrel
