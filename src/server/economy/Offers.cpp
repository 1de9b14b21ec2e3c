// The starter sequence, the standing remove-ads and manager offers, and the free ad-free trial.

#include "server/economy/Offers.h"

#include "server/Features.h"
#include "server/config/Lookup.h"
#include "server/economy/Inventory.h"

namespace vantrel::server {
namespace {

/// The current offer's place in the sequence, counted from 1; 0 until the sequence has begun.
constexpr std::string_view STARTER_NUMBER = "starter offer";
constexpr std::string_view STARTER_SINCE = "starter offer since";
constexpr std::string_view STARTER_PURCHASED = "starter offer purchased";
constexpr std::string_view TRIAL_TAKEN = "ad-free trial";

constexpr const char* REMOVE_ADS_STORE = "store_removeads_offer";
constexpr const char* MANAGER_STORE = "store_offlinecashmanager_offer";

const StarterOffer* CurrentStarter(const Call& call) {
    // An update of the game may have shortened the sequence.
    const auto number = std::min(static_cast<std::size_t>(call.Mark(STARTER_NUMBER)), call.Config.StarterOffers.size());
    return number == 0 ? nullptr : &call.Config.StarterOffers[number - 1];
}

/// The next offer starts now, however long the player was away. The last one stays.
void AdvanceStarter(const Call& call) {
    if (const std::int64_t number = call.Mark(STARTER_NUMBER); number < std::ssize(call.Config.StarterOffers)) {
        call.SetMark(STARTER_NUMBER, number + 1);
        call.SetMark(STARTER_SINCE, call.Now);
    }
}

/// Null before the sequence has begun.
Json ActiveStarter(const Call& call) {
    const StarterOffer* offer = CurrentStarter(call);
    if (!offer)
        return nullptr;
    if (call.Now >= call.Mark(STARTER_SINCE) + offer->Duration) {
        AdvanceStarter(call);
        offer = CurrentStarter(call);
    }
    const Millis start = call.Mark(STARTER_SINCE);
    const Millis end = start + offer->Duration;
    return {
        {"Id", offer->Id}, {"StartTime", start}, {"EndTime", end}, {"RemainingMilliseconds", TimeLeft(end, call.Now)}};
}

/// The offers of `store`, which is the only store that the payload may name under `key`.
Json OffersOf(const Call& call, const char* store, const std::string& key) {
    CheckCatalogVersion(call.Args);
    Require(!call.Args.Has(key) || call.Args.Text(key) == store, "That store does not hold these offers");
    Json ids = Json::array();
    for (const Json& listing : call.Config.Stores.at(store).at("Store"))
        ids.push_back(listing.at("ItemId"));
    return {{"Ids", std::move(ids)}};
}

Json GetOfferList(Call& call) {
    const char* removeAdsKey = call.Args.Has("StoreId") ? "StoreId" : "RemoveAdsStoreId";
    return {{"OfferList",
             {{"RemoveAds", OffersOf(call, REMOVE_ADS_STORE, removeAdsKey)},
              {"Starter", {{"ActiveOffer", ActiveStarter(call)}}},
              {"OfflineCashManager", OffersOf(call, MANAGER_STORE, "OfflineCashManagerStoreId")}}}};
}

Json InitializeRemoveAdsOffers(Call& call) {
    return {{"RemoveAds", OffersOf(call, REMOVE_ADS_STORE, "StoreId")}};
}

Json InitializeManagerOffers(Call& call) {
    return {{"IdleCashManager", OffersOf(call, MANAGER_STORE, "StoreId")}};
}

Json GetOfferStatus(Call& call) {
    return {{"StarterOfferStatusInfoData",
             {{"Initialized", CurrentStarter(call) != nullptr}, {"Purchased", call.Mark(STARTER_PURCHASED) != 0}}}};
}

Json InitializeStarterOffer(Call& call) {
    if (!CurrentStarter(call))
        AdvanceStarter(call);
    return {{"Initialized", true}, {"ActiveStarterOffer", ActiveStarter(call)}};
}

/// Only reports: it was the redeemed payment that moved the sequence on.
Json GetStarterPurchaseStatus(Call& call) {
    return {{"Purchased", call.Mark(STARTER_PURCHASED) != 0}, {"ActiveStarterOffer", ActiveStarter(call)}};
}

Json GiveAdFreeTrial(Call& call) {
    CheckCatalogVersion(call.Args);
    if (call.ClaimOnce(TRIAL_TAKEN))
        GrantEntitlement(call, call.Config.Catalog.at(call.Config.AdFreeTrialId), call.Config.AdFreeTrialDuration);
    return {{"Inventory", Inventory(call)}, {"FreeRewardGranted", true}};
}

/// A player who is ad-free for good gives the trial up. That can't be taken back.
Json WaiveAdFreeTrial(Call& call) {
    if (call.Args.Flag("State"))
        call.SetMark(TRIAL_TAKEN, 1);
    return {{"FreeRewardGranted", call.Mark(TRIAL_TAKEN) != 0}};
}

} // namespace

void NoteOfferPurchase(const Call& call, const std::string& itemId) {
    const std::vector<StarterOffer>& sequence = call.Config.StarterOffers;
    if (std::ranges::find(sequence, itemId, &StarterOffer::Id) != sequence.end())
        call.SetMark(STARTER_PURCHASED, 1);
    if (const StarterOffer* current = CurrentStarter(call); current && current->Id == itemId)
        AdvanceStarter(call);
}

void AddOfferCalls(Routes& routes) {
    routes.insert({
        {"request_GetOfferList", {CallKind::Repeatable, GetOfferList}},
        {"request_UpdateOfferList_v5", {CallKind::Repeatable, GetOfferList}},
        {"request_InitializeRemoveAdsOffers", {CallKind::Repeatable, InitializeRemoveAdsOffers}},
        {"request_InitializeOfflineCashManagerOffers", {CallKind::Repeatable, InitializeManagerOffers}},
        {"request_GetOfferStatusInfoData", {CallKind::Repeatable, GetOfferStatus}},
        {"request_InitializeStarterOffer", {CallKind::Repeatable, InitializeStarterOffer}},
        {"request_UpdateStarterOfferPurchaseStatus", {CallKind::Repeatable, GetStarterPurchaseStatus}},
        {"request_GiveFreeRemoveAdsReward_v2", {CallKind::Repeatable, GiveAdFreeTrial}},
        {"request_UpdateFreeRemoveAdsReward_v2", {CallKind::Repeatable, WaiveAdFreeTrial}},
    });
}

} // namespace vantrel::server
