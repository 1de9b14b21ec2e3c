#pragma once

#include "framework/ui/ZData.h"
#include "monetization/rewards/RewardPopup.h"

namespace vantrel {

/// What a purchase has bought: a store item or an offer, as rewards at today's earnings.
struct PurchaseGoods {
    Shared<StoreItemDbo> StoreItem;
    Shared<OfferItemDbo> OfferItem;
    SharedList<RewardDbo> Rewards{};

    PurchaseGoods(const Shared<StoreItemDbo>& item, int firstPurchaseGems);
    /// An offer's cash is paid in every unlocked sector.
    PurchaseGoods(const Shared<OfferItemDbo>& offer, int firstPurchaseGems);

    /// Whether it holds ad-free time or a manager, which come with the backend's inventory.
    bool HasEntitlement() const;
    /// The reward popup's record of the right kind.
    ZData CreatePopupData(std::function<void(const SharedList<RewardDbo>&)> onGive) const;

private:
    void AddGems(int amount);
};

} // namespace vantrel
