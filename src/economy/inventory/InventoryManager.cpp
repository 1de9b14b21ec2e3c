/*
 * Turns the player's item list from the backend into two entitlements, ad-free mode and the
 * offline cash manager, and tells their managers. The list comes from the data store at a begin,
 * and from a request after a purchase or once ad-free time has run out. Both ways meet in
 * UpdateInventoryItems, where FindEntitlement picks the item that counts and the repositories are
 * updated or cleared. A reply is written back to the data store, so a later begin starts from it.
 */
#include "economy/inventory/InventoryManager.h"

#include "backend/PlayFabDataStore.h"
#include "backend/ServiceContainer.h"
#include "backend/service/PlayFabService.h"
#include "data/RepositoryManager.h"
#include "data/ads/RemoveAdsRepository.h"
#include "data/player/OfflineCashManagerRepository.h"
#include "data/store/OfferDbo.h"
#include "economy/idle/OfflineManager.h"
#include "economy/states/StateManager.h"
#include "framework/log/ZEventExtension.h"
#include "framework/log/ZLog.h"
#include "framework/timer/TimerContainer.h"
#include "monetization/offers/OfferManager.h"
#include "monetization/removeads/RemoveAdsManager.h"
#include "shell/ManagerContainer.h"

namespace vantrel {
namespace {

void Log(std::string_view text) {
    ZLog::Log(text, ZLogName::Inventory);
}

/// What the items of one class grant: the first that never ends, or else the latest purchase. Empty without any.
template <class Use>
Shared<EntitlementDbo<Use>> FindEntitlement(const std::vector<ItemInstance>& items, std::string_view itemClass) {
    // This points into the caller's vector, so items must stay unchanged until the entitlement has
    // been built.
    const ItemInstance* latest = nullptr;
    for (const ItemInstance& item : items) {
        if (item.ItemClass != itemClass)
            continue;
        // An item without an expiration wins at once, wherever it stands in the list and whatever
        // was bought later.
        if (!item.Expiration)
            return Share(EntitlementDbo<Use>{.Id = item.ItemId, .IsActive = true, .Type = Use::Durable});
        // Purchase dates are optionals, and an empty one compares below any date, so an undated
        // item loses to a dated one. On equal dates the item further down the list wins.
        if (!latest || item.PurchaseDate >= latest->PurchaseDate)
            latest = &item;
    }
    if (!latest)
        return {};
    return Share(EntitlementDbo<Use>{
        .Id = latest->ItemId,
        .IsActive = true,
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): tested first, through a pointer set in the loop
        .StartDate = latest->PurchaseDate ? DateTime::FromUnixMilliseconds(*latest->PurchaseDate) : DateTime{},
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): only one that ends is kept
        .EndDate = DateTime::FromUnixMilliseconds(latest->Expiration.value()),
        .Type = Use::Consumable,
    });
}

void EndRemoveAds() {
    // Runs when the list grants nothing although a document exists. The steps are ordered: note
    // what was active, clear it, tell the manager, and only then consider a popup.
    RemoveAdsManager& removeAds = *Managers().RemoveAds;
    // The document always holds an entitlement, which is empty or over unless the player is ad-free, so only the end
    // of ad-free time offers more: of an entitlement that was active, or of the free trial, which is marked over once.
    bool hasEnded = Repositories().RemoveAds->IsRemoveAdsActive();
    // The active state has to be read before this call, since afterwards the ended entitlement
    // could no longer be told from one that was never there.
    Repositories().RemoveAds->ClearRemoveAdsDbo();
    if (removeAds.AllowSetFreeRewardExpired()) {
        removeAds.SetFreeRewardExpired();
        hasEnded = true;
    }
    removeAds.RemoveAdsUserDataUpdated();

    // The popup is for the main game only. In another state it is skipped and not kept for later.
    OfferManager& offers = *Managers().Offer;
    if (hasEnded && StateManager::CurrentGameState() == GameState::MainGame &&
        offers.AllowShowOfferPopup(OfferType::RemoveAds))
        offers.ShowRandomPopup(OfferType::RemoveAds, OfferPopupOpenSource::Auto);
}

void UpdateRemoveAdsInventoryItems(const std::vector<ItemInstance>& items) {
    RemoveAdsRepository& repository = *Repositories().RemoveAds;
    // There are three cases: a grant is stored, a missing grant with a document ends the ad-free
    // mode, and a missing grant without a document only notifies.
    const auto granted = FindEntitlement<RemoveAdsUseType>(items, REMOVE_ADS_ITEM_CLASS);
    if (!granted && repository.GetRemoveAdsDbo()) {
        // EndRemoveAds notifies the manager itself, so the return keeps the notification below
        // from being sent twice.
        EndRemoveAds();
        return;
    }
    if (granted)
        repository.UpdateRemoveAdsDbo(granted);
    Managers().RemoveAds->RemoveAdsUserDataUpdated();
}

void UpdateOfflineCashManagerInventoryItems(const std::vector<ItemInstance>& items) {
    // A grant overwrites the document and a missing grant clears one that exists. The offline
    // manager is told afterwards in either case, so its listeners read the new state.
    OfflineCashManagerRepository& repository = *Repositories().OfflineCashManager;
    if (const auto granted = FindEntitlement<OfflineCashManagerUseType>(items, OFFLINE_CASH_MANAGER_ITEM_CLASS))
        repository.UpdateOfflineCashManagerDbo(granted);
    else if (repository.GetOfflineCashManagerDbo())
        repository.ClearOfflineCashManagerDbo();
    Managers().Offline->OfflineCashManagerUserDataUpdated();
}

} // namespace

void InventoryManager::UpdateInventoryItems(const std::optional<std::vector<ItemInstance>>& items) {
    // No list and an empty list differ. No list means that nothing is known and both entitlements
    // stay, while an empty one means that the player owns nothing and both are withdrawn.
    if (!items) {
        Log("(UpdateRemoveAdsInventoryItems) inventoryItemList is NULL");
        Log("(UpdateOfflineCashManagerInventoryItems) inventoryItemList is NULL");
        return;
    }
    UpdateRemoveAdsInventoryItems(*items);
    UpdateOfflineCashManagerInventoryItems(*items);
}

// The answer arrives later through the success or the failure handler, so the entitlements are
// still the old ones when this returns.
void InventoryManager::RequestGetUserInventory() {
    Log("RequestGetUserInventory");
    _command_GetUserInventory.Request();
}

void InventoryManager::OnBuild() {
    _command_GetUserInventory.Id = "InventoryManager_GetUserInventory";
    _timer = TimerContainer::Instance().CreateTimer("InventoryManager");
}

void InventoryManager::OnBegin() {
    // This applies the list already in the data store and sends no request. When requests are not
    // allowed, the entitlements stay as the repositories have them.
    if (Services().PlayFab->CheckAllowRequest())
        UpdateInventoryItems(PlayFabDataStore::Instance().Inventory);
    else
        Log("(AllowUpdateInventoryItems) Return: False -> CheckAllowRequest");
}

void InventoryManager::OnRegister() {
    _command_GetUserInventory.OnRequestSuccessEvent.Add(this, &InventoryManager::OnGetUserInventorySuccess);
    _command_GetUserInventory.OnRequestFailEvent.Add(this, &InventoryManager::OnGetUserInventoryFail);
    Managers().Offer->OnOfferPurchaseSuccessEvent.Add(this, &InventoryManager::RequestGetUserInventory);
    _timer->OnTick.Add(this, &InventoryManager::OnTimerTick);
    _timer->StartTimer(Config::TIMER_DEFAULT_INTERVAL, Config::TIMER_DEFAULT_INTERVAL, true);
}

// Undoes OnRegister, so that neither the timer, the command nor the offer manager goes on calling
// this manager after the end.
void InventoryManager::OnEnd() {
    _timer->StopTimer(true);
    _timer->OnTick.RemoveAll(this);
    _command_GetUserInventory.Unsubscribe(this);
    Managers().Offer->OnOfferPurchaseSuccessEvent.RemoveAll(this);
}

void InventoryManager::OnGetUserInventorySuccess(const PFCommand_GetUserInventory::SuccessEventArgs& args) {
    Log("InventoryManager.OnGetUserInventorySuccess");
    // The store and the entitlements are both updated before the event is raised, so a listener
    // finds the new state in either place.
    PlayFabDataStore::Instance().Inventory = args.Result.Inventory;
    UpdateInventoryItems(args.Result.Inventory);
    ZEventExtension::Raise(OnPlayFabGetUserInventorySuccessEvent, this);
}

// A failed request leaves the stored list and both entitlements as they were.
void InventoryManager::OnGetUserInventoryFail() {
    Log("InventoryManager.OnGetUserInventoryFail");
    ZEventExtension::Raise(OnPlayFabGetUserInventoryFailEvent, this);
}

void InventoryManager::OnTimerTick() {
    // Running out does not end the ad-free mode here. It only asks the backend, and the mode ends
    // when the reply no longer holds the item. A missing, inactive or durable entitlement asks for
    // nothing.
    const Shared<RemoveAdsDbo> removeAds = Repositories().RemoveAds->GetRemoveAdsDbo();
    const bool hasRunOut =
        removeAds && removeAds->IsActive && !removeAds->IsDurable() && DateTime::UtcNow() >= removeAds->EndDate;
    // A new request replaces one that waits, so on a slow line none would ever be answered.
    if (hasRunOut && _command_GetUserInventory.State() != PFCommandRequestState::Waiting)
        RequestGetUserInventory();
}

} // namespace vantrel
