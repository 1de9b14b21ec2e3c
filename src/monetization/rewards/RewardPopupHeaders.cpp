/*
 * Fills two of the reward popup's headers: a plain title, and a row of boxes for an offer. Each
 * finds its nodes in Bind and draws from Data() whenever it is shown.
 */
#include "monetization/rewards/RewardPopupHeaders.h"

#include "data/store/StoreDbo.h"
#include "engine/render/Text.h"
#include "engine/scene/Binder.h"
#include "framework/util/ZExtensions.h"
#include "monetization/offers/boxes/OfferInfoBoxView.h"

namespace vantrel {

REGISTER_COMPONENT(RewardPopupDefaultHeader);
REGISTER_COMPONENT(RewardPopupStoreItemPurchaseHeader);
REGISTER_COMPONENT(RewardPopupOfferItemPurchaseHeader);

void RewardPopupDefaultHeader::Bind(Binder& scene) {
    scene("TxtTitle", _txtTitle);
}

void RewardPopupDefaultHeader::OnShow() {
    _txtTitle->SetText(Data().Title);
}

void RewardPopupOfferItemPurchaseHeader::Bind(Binder& scene) {
    scene("Boxes", _containers)("Plus", _plus);
    // Without this OnShow could treat the plus sign as a container, clearing it and putting a box
    // in it.
    std::erase(_containers, _plus);
}

void RewardPopupOfferItemPurchaseHeader::OnShow() {
    const SharedList<StoreItemDbo>& items = Data().OfferItemDbo->StoreItemDbos;
    _plus->SetActive(items.size() > 1);
    for (size_t i = 0; i < _containers.size(); ++i) {
        // Old boxes go first, as the header can be shown again. With two items and three
        // containers, the third is emptied and hidden.
        ZExtensions::Clear(*_containers[i]).SetActive(i < items.size());
        if (i < items.size())
            OfferInfoBoxView::Create(items[i], *_containers[i]);
    }
}

} // namespace vantrel
