/*
 * Describes the backend calls that fetch the offers' configurations, list the live offers and move
 * the starter offer along. Configurations have to be fetched first, because a live offer is built
 * from the stored configuration with its id. Fields marked as required are those that Apply uses
 * untested; the other pointers may be empty. An empty group then means no change, whereas an empty
 * starter offer means that none is active.
 */
#pragma once

#include "backend/commands/PFCommandApplied.h"
#include "backend/commands/offers/OfferData.h"

// The offer repository holds the effect of each of these before its success event.
namespace vantrel {

constexpr const char* REMOVE_ADS_STORE_ID = "store_removeads_offer";
constexpr const char* OFFLINE_CASH_MANAGER_STORE_ID = "store_offlinecashmanager_offer";

struct PFCommand_GetOfferConfigResponseData {
    // These members bear the names of their types, so the types are qualified: C++ does not let a
    // name change its meaning within a class.
    Shared<vantrel::RemoveAdsOfferConfigData> RemoveAdsOfferConfigData;
    Shared<vantrel::StarterOfferConfigData> StarterOfferConfigData;
    Shared<vantrel::OfflineCashManagerOfferConfigData> OfflineCashManagerOfferConfigData;

    void Fields(auto& json) {
        // Apply dereferences all three, so a part that may be missing needs a test there before it
        // is moved out of this call.
        Required(json, FIELDS(RemoveAdsOfferConfigData, StarterOfferConfigData, OfflineCashManagerOfferConfigData));
    }
};

class PFCommand_GetOfferConfig final : public PFCommandApplied<PFCommand_GetOfferConfigResponseData> {
public:
    PFCommand_GetOfferConfig();

private:
    void Apply(Data& data) override;
};

struct PFCommand_GetOfferStatusInfoDataResponseData {
    Shared<vantrel::StarterOfferStatusInfoData> StarterOfferStatusInfoData;

    void Fields(auto& json) { Required(json, FIELDS(StarterOfferStatusInfoData)); }
};

// Saves the repository after storing the status, which the configuration command above does not
// do.
class PFCommand_GetOfferStatusInfoData final : public PFCommandApplied<PFCommand_GetOfferStatusInfoDataResponseData> {
public:
    PFCommand_GetOfferStatusInfoData();

private:
    void Apply(Data& data) override;
};

struct PFCommand_OfferListGetResponseData {
    // Held by value, so there is no pointer to test, only the groups inside. If all of them are
    // empty, Apply changes nothing.
    OfferInfoGroupData OfferList;

    void Fields(auto& json) { json(FIELDS(OfferList)); }
};

/// Takes the remove-ads offers and the starter offer only.
class PFCommand_OfferListGet final : public PFCommandApplied<PFCommand_OfferListGetResponseData> {
public:
    PFCommand_OfferListGet();

private:
    void Apply(Data& data) override;
};

// Names both stores in one request. The defaults are complete, so a sender need not set anything.
struct UpdateOfferListRequestData {
    std::string RemoveAdsStoreId = REMOVE_ADS_STORE_ID;
    std::string OfflineCashManagerStoreId = OFFLINE_CASH_MANAGER_STORE_ID;
    std::string CatalogVersion = PlayFabConfig::CatalogVersion;

    void Fields(auto& json) { json(FIELDS(RemoveAdsStoreId, OfflineCashManagerStoreId, CatalogVersion)); }
};

using PFCommand_UpdateOfferListResponseData = PFCommand_OfferListGetResponseData;

// Shares its reply type with PFCommand_OfferListGet, but also stores the offline cash manager
// offers.
class PFCommand_UpdateOfferList final
    : public PFCommandApplied<PFCommand_UpdateOfferListResponseData, UpdateOfferListRequestData> {
public:
    PFCommand_UpdateOfferList();

private:
    void Apply(Data& data) override;
};

struct PFCommand_InitializeStarterOfferResponseData {
    bool Initialized = false;
    // When empty, Apply clears the stored starter offer.
    Shared<StarterOfferInfoData> ActiveStarterOffer;

    void Fields(auto& json) { json(FIELDS(Initialized, ActiveStarterOffer)); }
};

// Apply throws on a reply in the fail state, before it has changed or saved anything.
class PFCommand_InitializeStarterOffer final : public PFCommandApplied<PFCommand_InitializeStarterOfferResponseData> {
public:
    PFCommand_InitializeStarterOffer();

private:
    void Apply(Data& data) override;
};

struct PFCommand_UpdateStarterOfferPurchaseStatusResponseData {
    // Copied into the stored status as it comes, true or false.
    bool Purchased = false;
    Shared<StarterOfferInfoData> ActiveStarterOffer;

    void Fields(auto& json) { json(FIELDS(Purchased, ActiveStarterOffer)); }
};

class PFCommand_UpdateStarterOfferPurchaseStatus final
    : public PFCommandApplied<PFCommand_UpdateStarterOfferPurchaseStatusResponseData> {
public:
    PFCommand_UpdateStarterOfferPurchaseStatus();

private:
    void Apply(Data& data) override;
};

struct OfferListRequestData {
    // Has no default, because both list commands below share this request: the sender has to name
    // the store.
    std::string StoreId;
    std::string CatalogVersion = PlayFabConfig::CatalogVersion;

    void Fields(auto& json) { json(FIELDS(StoreId, CatalogVersion)); }
};

struct PFCommand_RemoveAdsOfferListInitResponseData {
    // When empty, the stored offers stay. A group that is present with no ids is synced as an
    // empty list instead.
    Shared<RemoveAdsOfferInfoGroup> RemoveAds;

    void Fields(auto& json) { json(FIELDS(RemoveAds)); }
};

class PFCommand_RemoveAdsOfferListInit final
    : public PFCommandApplied<PFCommand_RemoveAdsOfferListInitResponseData, OfferListRequestData> {
public:
    PFCommand_RemoveAdsOfferListInit();

private:
    void Apply(Data& data) override;
};

struct PFCommand_OfflineCashManagerOfferListInitResponseData {
    Shared<OfflineCashManagerOfferInfoGroup> IdleCashManager;

    // The key is the member's own name, which differs from the OfflineCashManager of the full
    // list, so renaming the member would change what is read.
    void Fields(auto& json) { json(FIELDS(IdleCashManager)); }
};

/// Stores nothing: these offers come with the next update of the list.
class PFCommand_OfflineCashManagerOfferListInit final
    : public PFCommandApplied<PFCommand_OfflineCashManagerOfferListInitResponseData, OfferListRequestData> {
public:
    PFCommand_OfflineCashManagerOfferListInit();
};

} // namespace vantrel
