/*
 * Fills a booster's card once from its Dbo: the face by booster id, then the name and the price.
 */
#include "monetization/store/items/StoreBoostItemView.h"

#include "data/store/StoreDbo.h"
#include "engine/render/Text.h"
#include "engine/scene/Binder.h"

namespace vantrel {

REGISTER_COMPONENT(StoreBoostItemView);

void StoreBoostItemView::Bind(Binder& scene) {
    _face.Bind(scene);
    scene("TxtBanner", _txtName);
}

void StoreBoostItemView::OnInit() {
    // Only a Boost has an id that the face can look up.
    if (Dbo->Type == RewardType::Boost)
        _face.Draw(Dbo->Id);
    _txtName->SetText(Dbo->Name);
    _txtPrice->SetText(Dbo->LocalizedPriceText);
}

} // namespace vantrel
