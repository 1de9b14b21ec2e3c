/*
 * Draws a store item on the currency tile or the booster tile, whichever suits its reward type.
 */
#include "monetization/rewards/RewardPopupStoreItemView.h"

#include "data/store/StoreDbo.h"
#include "engine/scene/Binder.h"

namespace vantrel {

REGISTER_COMPONENT(RewardPopupCurrencyStoreItemView);
REGISTER_COMPONENT(RewardPopupBoostStoreItemView);

void RewardPopupCurrencyStoreItemView::OnShow() {
    _face.Draw(*Data().StoreItemDbo);
}

void RewardPopupBoostStoreItemView::OnShow() {
    _face.Draw(Data().StoreItemDbo->Id);
}

void StoreItemTiles::Bind(Binder& scene) {
    scene("CurrencyTile", Currency)("BoostTile", Boost);
}

void StoreItemTiles::Show(const Shared<StoreItemDbo>& item) const {
    // An item of any other type shows no tile. The other tile is left as it was, so Hide must come
    // between two different items.
    if (item->Type == RewardType::Boost)
        Boost->Show({item});
    else if (item->Type == RewardType::Currency)
        Currency->Show({item});
}

void StoreItemTiles::Hide() const {
    Currency->Hide();
    Boost->Hide();
}

} // namespace vantrel
