#pragma once

#include "data/reward/RewardDbo.h"

#include <functional>

namespace vantrel {

struct OfferItemDbo;
struct StoreItemDbo;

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

struct RewardPopupStoreItemPurchaseHeaderData {
    Shared<vantrel::StoreItemDbo> StoreItemDbo;
    std::string Title;
};

struct StoreItemPurchaseRewardPopupData : RewardPopupData {
    RewardPopupStoreItemPurchaseHeaderData HeaderData;
};

struct RewardPopupOfferItemPurchaseHeaderData {
    Shared<vantrel::OfferItemDbo> OfferItemDbo;
    std::string Title;
};

struct OfferItemPurchaseRewardPopupData : RewardPopupData {
    RewardPopupOfferItemPurchaseHeaderData HeaderData;
};

// TODO(#11): RewardPopup.

} // namespace vantrel
