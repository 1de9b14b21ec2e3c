#pragma once

#include "data/reward/RewardDbo.h"

#include <functional>

namespace vantrel {

NAMED_ENUM(RewardPopupType, Default, StoreItemPurchase, OfferItemPurchase);

struct RewardPopupData {
    vantrel::RewardPopupType RewardPopupType{};
    SharedList<RewardDbo> RewardDbos;
    std::function<void(const SharedList<RewardDbo>&)> OnGive; ///< Called as the popup hides. May be empty.
};

struct RewardPopupDefaultHeaderData {
    std::string Title;
};

struct DefaultRewardPopupData : RewardPopupData {
    RewardPopupDefaultHeaderData HeaderData;
};

// TODO(#11): RewardPopup.

} // namespace vantrel
