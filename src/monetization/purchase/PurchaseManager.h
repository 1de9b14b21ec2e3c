#pragma once

#include "engine/core/Event.h"
#include "engine/core/Shared.h"
#include "framework/lifecycle/ZManager.h"
#include "monetization/purchase/SourceUI.h"
#include "monetization/store/StoreEvents.h"

namespace vantrel {

class PurchaseRecovery;
struct OfferItemDbo;
struct PurchaseGoods;
struct RewardDbo;
struct StoreItemDbo;
enum class PurchaseType;

NAMED_ENUM(ProcessingItemType, None, StoreItem, OfferItem);

/// Where the screens buy. It blocks the game while a purchase runs, and shows how it ended: the reward popup that hands
/// out the goods, the not-enough-gems popup or the failure overlay. See docs/store.md.
class PurchaseManager final : public ZManager {
public:
    /// The preference that is set while a store item is being bought.
    static constexpr std::string_view PROCESS_PURCHASE = "ProcessPurchase";

    /// The goods of a purchase of any kind have been handed out.
    Event<> OnPurchaseIAPItemSuccessEvent;
    /// For real money only.
    Event<> OnPurchaseIAPItemFailedEvent;

    // These do nothing while another purchase runs.
    /// Gem packs cost real money; cash packs and boosters cost gems.
    void Purchase(const Shared<vantrel::StoreItemDbo>& storeItemDbo, vantrel::SourceUI sourceUI);
    void Purchase(const Shared<vantrel::OfferItemDbo>& offerItemDbo, vantrel::SourceUI sourceUI);

    // Of the latest purchase, also after it has ended.
    const Shared<vantrel::StoreItemDbo>& StoreItemDbo() const { return _storeItemDbo; }
    const Shared<vantrel::OfferItemDbo>& OfferItemDbo() const { return _offerItemDbo; }
    vantrel::SourceUI SourceUI() const { return _sourceUI; }
    vantrel::ProcessingItemType ProcessingItemType() const { return _processingItemType; }
    /// From the handing over until the result.
    bool IsProcessing() const { return _isProcessing; }

private:
    void OnBuild() override;
    void OnRegister() override;
    void OnEnd() override;

    void OnPurchaseProcessingStarted();
    void EndProcessing();
    void OnPurchaseVCPItemSuccess(const PurchaseSuccessEventArgs& args);
    void OnPurchaseVCPItemFail(const PurchaseFailEventArgs& args);
    void OnPurchaseIAPItemSuccess(const PurchaseSuccessEventArgs& args);
    void OnPurchaseIAPItemFail();
    void ShowFailure(PurchaseType purchaseType) const;

    void ShowReward(const PurchaseGoods& goods, const std::string& transactionId, PurchaseType purchaseType);
    void Give(const SharedList<RewardDbo>& rewards, const std::string& transactionId);
    void OnPurchaseRecovered(const PurchaseSuccessEventArgs& args);

    Shared<vantrel::StoreItemDbo> _storeItemDbo;
    Shared<vantrel::OfferItemDbo> _offerItemDbo;
    vantrel::SourceUI _sourceUI{};
    vantrel::ProcessingItemType _processingItemType{};
    bool _isProcessing = false;
    Shared<PurchaseRecovery> _recovery;
};

} // namespace vantrel
