/*
 * Runs purchases from the request to the reward. Purchase remembers the item and its source and
 * asks the store to sell it; the store's events then raise the waiting overlay and, on a result,
 * lower it and show a reward or a failure. Rewards are handed out in Give, once per transaction,
 * whether the reward popup calls it, the popup could not be shown, or the purchase was recovered.
 * The result handlers compare the remembered item with the answer's id, so it must not change
 * while a purchase is processed.
 */
#include "monetization/purchase/PurchaseManager.h"

#include "backend/PlayFabDataStore.h"
#include "backend/ServiceContainer.h"
#include "data/RepositoryManager.h"
#include "data/line/SectorRepository.h"
#include "data/reward/RewardDbo.h"
#include "data/store/StoreRepository.h"
#include "economy/boosters/BoosterManager.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/currency/GemsAwaitingPopups.h"
#include "economy/inventory/InventoryManager.h"
#include "economy/rewards/RewardManager.h"
#include "engine/prefs/Preferences.h"
#include "framework/log/ZEventExtension.h"
#include "framework/util/RemoveFromAll.h"
#include "monetization/offers/OfferManager.h"
#include "monetization/purchase/PurchaseGetMorePopup.h"
#include "monetization/purchase/PurchaseGoods.h"
#include "monetization/purchase/PurchaseRecovery.h"
#include "monetization/purchase/StorePurchaseFailedOverlay.h"
#include "monetization/store/PendingPurchases.h"
#include "monetization/store/StoreManager.h"
#include "services/haptics/HapticService.h"
#include "shell/ManagerContainer.h"
#include "ui/OverlayManager.h"
#include "ui/PopupManager.h"
#include "ui/overlays/WaitOverlays.h"

#include <algorithm>

namespace vantrel {
namespace {

// Boosts and cash are bought with gems, and gems with real money. For other types the result is
// empty, and Purchase sends nothing to the store.
std::optional<PurchaseStyle> StyleOf(const StoreItemDbo& item) {
    const bool isCurrency = item.Type == RewardType::Currency;
    if (item.Type == RewardType::Boost || (isCurrency && item.SubType == RewardSubType::SC))
        return PurchaseStyle::WithHardCurrency;
    if (isCurrency && item.SubType == RewardSubType::HC)
        return PurchaseStyle::WithRealMoney;
    return {};
}

/// Empty for an item that has left the catalogue.
std::optional<PurchaseGoods> FindGoods(const PurchaseSuccessEventArgs& purchase) {
    if (const Shared<OfferItemDbo> offer = Repositories().Store->GetOfferItemDbo(purchase.Id))
        return PurchaseGoods(offer, purchase.FirstPurchaseGems);
    if (const Shared<StoreItemDbo> item = Repositories().Store->GetStoreItemDbo(purchase.Id))
        return PurchaseGoods(item, purchase.FirstPurchaseGems);
    return {};
}

// The inventory is refreshed only for goods that hold ad-free time or a manager, while an offer is
// marked as bought in either case. For a plain store item neither step runs.
void SetOfferPurchased(const PurchaseGoods& goods) {
    if (goods.HasEntitlement())
        Managers().Inventory->UpdateInventoryItems(PlayFabDataStore::Instance().Inventory);
    if (goods.OfferItem)
        Managers().Offer->SetPurchasedState(goods.OfferItem->Id);
}

} // namespace

void PurchaseManager::OnBuild() {
    // A run that ended in the middle of a purchase may have left this set.
    Prefs().SetBool(PROCESS_PURCHASE, false);
    _recovery = Share<PurchaseRecovery>();
}

void PurchaseManager::OnRegister() {
    StoreManager& store = *Managers().Store;
    store.OnPurchaseProcessingStartedEvent.Add(this, &PurchaseManager::OnPurchaseProcessingStarted);
    store.OnPurchaseVCPItemSuccessEvent.Add(this, &PurchaseManager::OnPurchaseVCPItemSuccess);
    store.OnPurchaseVCPItemFailEvent.Add(this, &PurchaseManager::OnPurchaseVCPItemFail);
    store.OnPurchaseIAPItemSuccessEvent.Add(this, &PurchaseManager::OnPurchaseIAPItemSuccess);
    store.OnPurchaseIAPItemFailEvent.Add(this, &PurchaseManager::OnPurchaseIAPItemFail);
    _recovery->OnPurchaseRecoveredEvent.Add(this, &PurchaseManager::OnPurchaseRecovered);
    // Begun after the handler is attached, so that a purchase reported at once is not missed.
    _recovery->Begin();
}

void PurchaseManager::OnEnd() {
    StoreManager& store = *Managers().Store;
    RemoveFromAll(this, store.OnPurchaseProcessingStartedEvent, store.OnPurchaseVCPItemSuccessEvent,
                  store.OnPurchaseVCPItemFailEvent, store.OnPurchaseIAPItemSuccessEvent,
                  store.OnPurchaseIAPItemFailEvent);
    _recovery->End();
}

void PurchaseManager::Purchase(const Shared<vantrel::StoreItemDbo>& storeItemDbo, vantrel::SourceUI sourceUI) {
    // A second purchase would replace the item that the running one's result is compared with.
    // OnPurchaseProcessingStarted raises the flag.
    if (_isProcessing)
        return;
    _storeItemDbo = storeItemDbo;
    _sourceUI = sourceUI;
    _processingItemType = ProcessingItemType::StoreItem;
    if (const std::optional<PurchaseStyle> style = StyleOf(*storeItemDbo))
        Managers().Store->Purchase(storeItemDbo->Id, *style);
}

void PurchaseManager::Purchase(const Shared<vantrel::OfferItemDbo>& offerItemDbo, vantrel::SourceUI sourceUI) {
    if (_isProcessing)
        return;
    _offerItemDbo = offerItemDbo;
    _sourceUI = sourceUI;
    _processingItemType = ProcessingItemType::OfferItem;
    Managers().Store->Purchase(offerItemDbo->Id, PurchaseStyle::WithRealMoney);
}

void PurchaseManager::OnPurchaseProcessingStarted() {
    _isProcessing = true;
    _recovery->Interrupt();
    // True only for a store item; an offer writes false.
    Prefs().SetBool(PROCESS_PURCHASE, _processingItemType == ProcessingItemType::StoreItem);
    OverlayManager& overlays = *Managers().Overlay;
    overlays.Show(OverlayName::ProcessingPurchaseOverlay, ProcessingPurchaseOverlayData{});
    overlays.ReopenOverlay = true;
    overlays.ReopenOverlayName = OverlayName::ProcessingPurchaseOverlay;
}

// Every result begins with this, so that whatever goes wrong after it leaves the game unblocked.
void PurchaseManager::EndProcessing() {
    _isProcessing = false;
    Prefs().SetBool(PROCESS_PURCHASE, false);
    // Lowered before Hide, so that the overlay is no longer marked for reopening when it goes.
    Managers().Overlay->ReopenOverlay = false;
    Managers().Overlay->Hide(OverlayName::ProcessingPurchaseOverlay);
}

void PurchaseManager::OnPurchaseVCPItemSuccess(const PurchaseSuccessEventArgs& args) {
    EndProcessing();
    if (_storeItemDbo && args.Id == _storeItemDbo->Id)
        ShowReward({_storeItemDbo, 0}, args.TransactionId, PurchaseType::VCP);
}

void PurchaseManager::OnPurchaseVCPItemFail(const PurchaseFailEventArgs& args) {
    EndProcessing();
    if (!_storeItemDbo || args.Id != _storeItemDbo->Id)
        return;
    if (args.ErrorCode != BackendErrorCode::InsufficientFunds) {
        ShowFailure(PurchaseType::VCP);
        return;
    }
    // The count that let the player try was wrong: the popup tells what is missing by the backend's.
    Managers().Currency->ReadHardCurrency();
    // For a price of 100 and a shown balance of 120, the popup first says that 1 gem is missing;
    // once the read brings 40, it says 60.
    PopupManager::ShowModal(PopupName::PurchaseGetMorePopup,
                            PurchaseGetMorePopupData{.RequiredAmount = args.Price, .SourceUI = SourceUI::StoreMenu});
}

void PurchaseManager::OnPurchaseIAPItemSuccess(const PurchaseSuccessEventArgs& args) {
    EndProcessing();
    // The type is checked first, because the pointer of the other kind may be empty or left from
    // an earlier purchase.
    if (_processingItemType == ProcessingItemType::OfferItem && args.Id == _offerItemDbo->Id) {
        const PurchaseGoods goods(_offerItemDbo, args.FirstPurchaseGems);
        ShowReward(goods, args.TransactionId, PurchaseType::IAP);
        SetOfferPurchased(goods);
    } else if (_processingItemType == ProcessingItemType::StoreItem && args.Id == _storeItemDbo->Id) {
        ShowReward({_storeItemDbo, args.FirstPurchaseGems}, args.TransactionId, PurchaseType::IAP);
    }
}

// No id is taken here, so the failure is shown whichever item was asked for last.
void PurchaseManager::OnPurchaseIAPItemFail() {
    EndProcessing();
    ShowFailure(PurchaseType::IAP);
    Services().Haptic->PlayFailureHaptic();
    ZEventExtension::Raise(OnPurchaseIAPItemFailedEvent, this);
}

// The overlay is told the source of the last accepted Purchase call, and as it hides it leads back
// to the previous popup.
void PurchaseManager::ShowFailure(PurchaseType purchaseType) const {
    Managers().Overlay->Show(OverlayName::StorePurchaseFailedOverlay,
                             StorePurchaseFailedOverlayData{
                                 .PurchaseType = purchaseType, .SourceUI = _sourceUI, .PurchaseFailOverlayHide = [] {
                                     Managers().Popup->ShowPreviousPopup();
                                 }});
}

void PurchaseManager::ShowReward(const PurchaseGoods& goods, const std::string& transactionId,
                                 PurchaseType purchaseType) {
    // The backend's answer counts the gems that the popup adds as it closes, and what another device of the account
    // has spent or earned meanwhile.
    if (const int gems = GemsAmong(goods.Rewards); gems > 0)
        GemsAwaitingPopups::Instance().Purchases[transactionId] = gems;
    // The gems are noted before this, since the balance set here already counts them. With 100
    // gems owned and 50 bought the answer is 150, of which 50 are still to come from the popup.
    if (const std::optional<int> balance = PendingPurchases::AnsweredBalance(transactionId))
        Managers().Currency->SetHardCurrency(*balance);
    // The id is captured by value, because the popup can call this after ShowReward has returned.
    const auto give = [this, transactionId](const SharedList<RewardDbo>& rewards) { Give(rewards, transactionId); };
    // A popup that leads back to the previous one must stay out of the history, or it would lead back to itself.
    const bool leadsBack = _sourceUI == SourceUI::OfferPopup;
    Shared<ZPopupConfig> config = PopupManager::CreatePopupConfig(
        PopupName::RewardPopup, goods.CreatePopupData(Callback(this, give)), PopupType::Default, !leadsBack, leadsBack);
    if (purchaseType == PurchaseType::IAP)
        config = PopupManager::CreateForcePopupConfig(config, !leadsBack, false, 0);

    PopupManager& popups = *Managers().Popup;
    // A popup that did not open may still wait in the queue, and then it gives the rewards later.
    // If it is in neither place, no popup will give them, so it is done here.
    if (!popups.Show(config) && std::ranges::count(popups.PopupListWaitingQueueConfigs(), config) == 0)
        Give(goods.Rewards, transactionId);
}

// The pending entry decides who gives: the call that removes it hands out the rewards, and a later
// call with the same id returns at once.
void PurchaseManager::Give(const SharedList<RewardDbo>& rewards, const std::string& transactionId) {
    // The history can bring the popup back.
    if (!PendingPurchases::Remove(transactionId))
        return;
    GemsAwaitingPopups::Instance().Purchases.erase(transactionId);
    Managers().Reward->Give(rewards, true);
    // Comes after the rewards, so that cash just added to the sectors is saved too.
    Repositories().Sector->Save();
    // Raised for each transaction given, those paid with gems and recovered ones included.
    ZEventExtension::Raise(OnPurchaseIAPItemSuccessEvent, this);
}

// Only the cash is still to be given, and the popup only tells the player.
void PurchaseManager::OnPurchaseRecovered(const PurchaseSuccessEventArgs& args) {
    const std::optional<PurchaseGoods> goods = FindGoods(args);
    // With no goods there is nothing to show, but the empty Give still clears the pending entry
    // and raises the event.
    if (!goods)
        return Give({}, args.TransactionId);
    // An offer of 100 gems and 5000 cash with 2 sectors unlocked gives two cash rewards here,
    // while the popup lists all three.
    Give(AllWhere(goods->Rewards, [](const RewardDbo& reward) { return reward.RewardSubType == RewardSubType::SC; }),
         args.TransactionId);
    // The empty callback keeps the popup from giving anything a second time.
    PopupManager::ShowDefault(PopupName::RewardPopup, goods->CreatePopupData({}), false);
    SetOfferPurchased(*goods);
    // A boost is not among the cash given above, so the boosters are requested instead.
    if (goods->StoreItem && goods->StoreItem->Type == RewardType::Boost)
        Managers().Booster->RequestCommand_GetBoosters();
}

} // namespace vantrel
