/*
 * Turns a bought store item or offer into the rewards to give and into the data for the popup that
 * shows them. Each constructor sets either StoreItem or OfferItem, and the later methods test
 * OfferItem to tell the two apart.
 */
#include "monetization/purchase/PurchaseGoods.h"

#include "data/RepositoryManager.h"
#include "data/line/SectorRepository.h"
#include "data/store/StoreDbo.h"
#include "data/title/PlayFabTitleRepository.h"
#include "economy/rewards/RewardHelper.h"
#include "framework/log/ZLog.h"

#include <algorithm>

namespace vantrel {

PurchaseGoods::PurchaseGoods(const Shared<StoreItemDbo>& item, int firstPurchaseGems) : StoreItem(item) {
    Rewards.push_back(RewardHelper::CreateRewardDbo(item->Type, item->SubType, item->Amount));
    AddGems(firstPurchaseGems);
}

// Gems become one reward per item and cash one per unlocked sector; other types add none here. An
// offer of 100 gems and 5000 cash, with 3 sectors unlocked and 20 first purchase gems, gives 1 + 3
// + 1 = 5 rewards.
PurchaseGoods::PurchaseGoods(const Shared<OfferItemDbo>& offer, int firstPurchaseGems) : OfferItem(offer) {
    for (const Shared<StoreItemDbo>& item : offer->StoreItemDbos) {
        ZLog::Log(fmt::format("PurchaseManager: (storeItemDbo: {}:{}:{}:{}", item->Id, item->Type, item->SubType,
                              item->Amount),
                  ZLogName::Store);
        if (item->Type != RewardType::Currency)
            continue;
        if (item->SubType == RewardSubType::HC)
            AddGems(item->Amount);
        else if (item->SubType == RewardSubType::SC)
            for (const Shared<SectorDbo>& sector : Repositories().Sector->GetUnLockedSectors())
                Rewards.push_back(RewardHelper::CreateRewardDbo(item->Type, item->SubType, item->Amount, sector->Id));
    }
    AddGems(firstPurchaseGems);
}

// An amount of 0 adds nothing, so a purchase without first purchase gems gets no empty reward.
void PurchaseGoods::AddGems(int amount) {
    if (amount > 0)
        Rewards.push_back(RewardHelper::CreateRewardDbo(RewardType::Currency, RewardSubType::HC, amount));
}

// For a store item OfferItem is empty, so the answer is false.
bool PurchaseGoods::HasEntitlement() const {
    return OfferItem && std::ranges::any_of(OfferItem->StoreItemDbos, [](const Shared<StoreItemDbo>& item) {
               return item->Type == RewardType::Ads || item->Type == RewardType::Manager;
           });
}

// The callback may be empty, as it is for a recovered purchase, and goes into the record
// unchanged.
ZData PurchaseGoods::CreatePopupData(std::function<void(const SharedList<RewardDbo>&)> onGive) const {
    const std::string& title = Repositories().PlayFabTitle->DboCollection().Title->StorePurchaseSuccessPopup_Title;
    if (OfferItem)
        return OfferItemPurchaseRewardPopupData{{RewardPopupType::OfferItemPurchase, Rewards, std::move(onGive)},
                                                {OfferItem, title}};
    return StoreItemPurchaseRewardPopupData{{RewardPopupType::StoreItemPurchase, Rewards, std::move(onGive)},
                                            {StoreItem, title}};
}

} // namespace vantrel
