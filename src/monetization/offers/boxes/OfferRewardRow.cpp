/*
 * Lays out an offer's items in a row of fixed slots, with plus signs made on demand between them.
 * Fill starts by clearing the row, so it can be called again for another offer without leaving old
 * boxes or signs behind.
 */
#include "monetization/offers/boxes/OfferRewardRow.h"

#include "data/store/StoreDbo.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Templates.h"
#include "framework/log/ZLog.h"
#include "framework/util/ZExtensions.h"
#include "monetization/offers/boxes/OfferInfoBoxView.h"

namespace vantrel {

REGISTER_COMPONENT(OfferRewardRow);

void OfferRewardRow::Bind(Binder& scene) {
    scene(".", _slots);
    std::erase_if(_slots, [](const Ref<vantrel::Node>& child) { return !child->Name().starts_with("Slot"); });
}

void OfferRewardRow::Fill(const OfferItemDbo& offer, PlusMarkers markers) {
    Clear();
    const SharedList<StoreItemDbo>& items = offer.StoreItemDbos;
    for (size_t i = 0; i < _slots.size(); ++i) {
        _slots[i]->SetActive(i < items.size());
        if (i < items.size())
            OfferInfoBoxView::Create(items[i], *_slots[i]);
    }
    // AddPlusMarker indexes the slots by item, so more items than slots would run past the end.
    if (markers == PlusMarkers::None || items.size() > _slots.size())
        return;
    for (size_t i = 0; i < items.size(); ++i)
        if (markers == PlusMarkers::AfterEach || i + 1 < items.size())
            AddPlusMarker(i);
}

void OfferRewardRow::Clear() {
    for (const Ref<vantrel::Node>& plus : std::exchange(_plusIcons, {}))
        plus->Destroy();
    // Slots are shown again here, because an earlier Fill may have hidden some.
    for (const Ref<vantrel::Node>& slot : _slots)
        ZExtensions::Clear(*slot).SetActive(true);
}

void OfferRewardRow::AddPlusMarker(size_t slot) {
    vantrel::Node& plus = Instantiate("OfferPlus", Node());
    // The slot's index is read afresh for each sign, as earlier signs push later slots along. With
    // slots at 0, 1 and 2, the first sign goes to 1, the second slot moves to 2, and the next sign
    // goes to 3.
    plus.SetSiblingIndex(_slots[slot]->SiblingIndex() + 1);
    _plusIcons.emplace_back(&plus);
    ZLog::Log(fmt::format("Plus_{}: Index: {}", slot, plus.SiblingIndex()), ZLogName::Offer);
}

} // namespace vantrel
