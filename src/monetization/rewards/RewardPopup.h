#pragma once

#include "data/reward/RewardDbo.h"
#include "framework/ui/ZPopup.h"

#include <functional>

namespace vantrel {

class RewardPopupDefaultHeader;
class RewardPopupOfferItemPurchaseHeader;
class RewardPopupStoreItemPurchaseHeader;
class ZButton;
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

/// Shows what the player has received, and has it handed out as it closes, by whatever means.
class RewardPopup final : public ZPopup<RewardPopupData> {
public:
    void Bind(Binder& scene) override;

private:
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

    /// Returns the id of what was bought, if anything was.
    std::string ShowHeader();
    void ShowRewards(const std::string& id);

    Ref<ZButton> _btnDone;
    Ref<vantrel::Node> _rewardsContainer;
    Ref<RewardPopupDefaultHeader> _defaultHeader;
    Ref<RewardPopupStoreItemPurchaseHeader> _storeItemPurchaseHeader;
    Ref<RewardPopupOfferItemPurchaseHeader> _offerItemPurchaseHeader;
};

} // namespace vantrel
