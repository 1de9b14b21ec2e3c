/*
 * Prepares the inherited fly-in for one reward by taking over its start point, star places, item
 * count and currency.
 */
#include "ui/collect/RewardCoinCollectAnimView.h"

#include "economy/currency/CurrencyManager.h"
#include "engine/render/Image.h"
#include "engine/scene/Binder.h"

namespace vantrel {

REGISTER_COMPONENT(RewardCoinCollectAnimView);

// The itemValues must be set. Init needs the data first, but builds items only while there are
// none, so a later count changes nothing.
void RewardCoinCollectAnimView::SetItemsStartValues(const RewardHardCurrencyChangedEventArgs& newValues) {
    const auto& [origin, starPositions] = *newValues.itemValues;
    _start = origin ? origin->WorldPosition() : Node().WorldPosition();
    for (size_t i = 0; i < std::min(_stars.size(), starPositions.size()); ++i)
        _stars[i]->Node().SetLocalPosition(starPositions[i]);
    SetData({.ItemCount = newValues.ItemCount, .CurrencyType = newValues.currencyType});
    Init();
}

} // namespace vantrel
