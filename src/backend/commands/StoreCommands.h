#pragma once

#include "backend/BackendItems.h"
#include "backend/PlayFabConfig.h"
#include "backend/commands/CommandData.h"
#include "backend/protocol/PFCommandApi.h"
#include "backend/protocol/PFCommandRequest.h"

namespace vantrel {

struct GetUserInventoryResult {
    std::map<std::string, int> VirtualCurrency; ///< Gems are under `PlayFabConfig::HardCurrencyCode`.
    std::vector<ItemInstance> Inventory;

    void Fields(auto& json) {
        ReadBalance(json, "VirtualCurrency", VirtualCurrency);
        ReadRequiredList(json, "Inventory", Inventory);
    }
};

struct PFCommand_GetUserInventory final : PFCommandApi<PFCommandApiNoData, GetUserInventoryResult> {
    PFCommand_GetUserInventory();
};

struct PFCommand_CatalogGetRequestData {
    std::string Catalog = PlayFabConfig::CatalogVersion;

    void Fields(auto& json) { json("CatalogVersion", Catalog); }
};

struct GetCatalogItemsResult {
    std::vector<CatalogItem> Catalog;

    void Fields(auto& json) { json(FIELDS(Catalog)); }
};

struct PFCommand_CatalogGet final : PFCommandApi<PFCommand_CatalogGetRequestData, GetCatalogItemsResult> {
    PFCommand_CatalogGet();
};

struct PFCommand_StoreItemGetRequestData {
    std::string Catalog = PlayFabConfig::CatalogVersion;
    std::string StoreId;

    void Fields(auto& json) { json("CatalogVersion", Catalog)(FIELDS(StoreId)); }
};

struct StoreMarketingData {
    std::string Metadata; ///< JSON text.

    void Fields(auto& json) { json(FIELDS(Metadata)); }
};

struct GetStoreItemsResult {
    std::string StoreId;
    StoreMarketingData MarketingData;
    std::vector<StoreListing> Store;

    void Fields(auto& json) { json(FIELDS(StoreId, MarketingData, Store)); }
};

struct PFCommand_StoreItemGet final : PFCommandApi<PFCommand_StoreItemGetRequestData, GetStoreItemsResult> {
    PFCommand_StoreItemGet();
};

struct PFCommand_PurchaseItemRequestData {
    std::string VCPItemId;
    std::string Catalog = PlayFabConfig::CatalogVersion;
    std::string VirtualCurrency = PlayFabConfig::HardCurrencyCode;
    std::optional<std::string> TransactionId{}; ///< By which PFCommand_GetPurchase can ask about it.

    void Fields(auto& json) {
        json("CatalogVersion", Catalog)("ItemId", VCPItemId)(FIELDS(VirtualCurrency, TransactionId));
    }
};

/// What the player has after the purchase.
struct PurchaseResult {
    int HardCurrency = 0;
    std::vector<ItemInstance> Inventory;
    int FirstPurchaseGems = 0; ///< What a payment earned on top of its goods. It is part of the balance.

    void Fields(auto& json) {
        ReadBalance(json, "HardCurrency", HardCurrency);
        json(FIELDS(Inventory, FirstPurchaseGems));
    }
};

/// Buys with gems, at the price that the store repository holds. The backend refuses any other.
class PFCommand_PurchaseItem final : public PFCommandApi<PFCommand_PurchaseItemRequestData, PurchaseResult> {
public:
    PFCommand_PurchaseItem();

private:
    Json OnRequest(const PFCommand_PurchaseItemRequestData& request) const override;
};

struct PFCommand_RedeemPurchaseRequestData {
    std::string ItemId;
    std::string TransactionId;

    void Fields(auto& json) { json(FIELDS(ItemId, TransactionId)); }
};

/// Has the backend grant what was paid for with real money. It does so once, however often it is asked.
struct PFCommand_RedeemPurchase final : PFCommandApi<PFCommand_RedeemPurchaseRequestData, PurchaseResult> {
    PFCommand_RedeemPurchase();
};

struct PFCommand_GetPurchaseRequestData {
    std::string TransactionId;

    void Fields(auto& json) { json(FIELDS(TransactionId)); }
};

struct GetPurchaseResult : PurchaseResult {
    bool IsMade = false;

    void Fields(auto& json) {
        PurchaseResult::Fields(json);
        json(FIELDS(IsMade));
    }
};

/// Asks whether a purchase whose reply never came was made.
struct PFCommand_GetPurchase final : PFCommandApi<PFCommand_GetPurchaseRequestData, GetPurchaseResult> {
    PFCommand_GetPurchase();
};

struct PFCommand_HardCurrencyGetResponseData {
    int HardCurrency = 0;

    void Fields(auto& json) { ReadBalance(json, "HardCurrency", HardCurrency); }
};

class PFCommand_HardCurrencyGet final : public PFCommandRequest<PFCommand_HardCurrencyGetResponseData> {
public:
    PFCommand_HardCurrencyGet();

private:
    void OnUpdateData(const Reply& data) override;
};

} // namespace vantrel
