/*
 * Turns the backend's catalogue and store listings into the items, offers and prices of the store
 * repository. ReadCatalog has to run before ReadStore, which looks up the item behind each listing
 * and refuses a price without one. Every entry is read inside SkipIfMalformed, so an exception
 * costs that entry and not the rest. FindPriceInCents goes past the repository to the listings
 * held in PlayFabDataStore.
 */
#include "monetization/store/CatalogReader.h"

#include "backend/PlayFabDataStore.h"
#include "backend/commands/StoreCommands.h"
#include "data/RepositoryManager.h"
#include "data/store/StoreRepository.h"
#include "engine/core/Text.h"
#include "framework/log/ZLog.h"

#include <algorithm>

namespace vantrel::CatalogReader {
namespace {

constexpr std::string_view CATALOG_ITEM_TAG_STORE = "StoreItem";
constexpr std::string_view CATALOG_ITEM_TAG_OFFER = "OfferItem";
// PlayFab lists a real-money price among the virtual currency prices, under this code.
constexpr const char* REAL_MONEY_CODE = "RM";

// The catalogue's editor writes numbers as text.
struct CatalogStoreItemCustomData {
    std::string Amount, RewardType, RewardSubType, StoreItemSize, MostPopular, BestValue, Sale, SaleValue, ProductType;
    bool Discount = false;
    int DiscountValue = 0;

    void Fields(auto& json) {
        json(FIELDS(Amount, RewardType, RewardSubType, StoreItemSize, MostPopular, BestValue, Sale, SaleValue, Discount,
                    DiscountValue, ProductType));
    }
};

struct CatalogOfferItemCustomData {
    std::string OfferType, ProductType;

    void Fields(auto& json) { json(FIELDS(OfferType, ProductType)); }
};

struct StoreCustomData {
    std::string StoreItemType;

    void Fields(auto& json) { json(FIELDS(StoreItemType)); }
};

StoreRepository& Store() {
    return *Repositories().Store;
}

// Turns an empty value into an exception that names the field, which SkipIfMalformed then logs
// along with the entry's id.
template <class T>
T Require(const std::optional<T>& value, std::string_view field) {
    if (!value)
        throw Error(fmt::format("its {} is missing or malformed", field));
    return *value;
}

// Calls can be nested, and the innermost one decides how much is lost: a bundled item, a listing,
// or a whole offer or store.
void SkipIfMalformed(std::string_view id, const std::function<void()>& read) {
    try {
        read();
    } catch (const std::exception& error) {
        ZLog::Warning(fmt::format("StoreModuleCatalog: {} is skipped: {}", id, error.what()), ZLogName::Store);
    }
}

// "1" sets the flag; "0" and whatever ParseInt cannot read leave it unset.
bool IsSet(std::string_view flag) {
    return ParseInt(flag).value_or(0) != 0;
}

// An empty name is allowed and gives the zero value, while a name that is present but unknown
// fails the entry.
ProductType ReadProductType(std::string_view name) {
    return name.empty() ? ProductType{} : Require(ParseEnum<ProductType>(name), "ProductType");
}

// The amount and the three enums must be readable, whereas the flags fall back to false. The item
// joins the list only at the end, so a field that fails leaves nothing half-filled behind.
void AddStoreItem(const CatalogItem& item) {
    const auto data = FromJson<CatalogStoreItemCustomData>(Json::Parse(item.CustomData));
    StoreItemDbo dbo;
    dbo.Id = item.ItemId;
    dbo.Name = item.DisplayName;
    dbo.Description = item.Description;
    dbo.Amount = Require(ParseInt(data.Amount), "Amount");
    dbo.Type = Require(ParseEnum<RewardType>(data.RewardType), "RewardType");
    dbo.SubType = Require(ParseEnum<RewardSubType>(data.RewardSubType), "RewardSubType");
    dbo.StoreItemSize = Require(ParseEnum<StoreItemSize>(data.StoreItemSize), "StoreItemSize");
    dbo.MostPopular = IsSet(data.MostPopular);
    dbo.BestValue = IsSet(data.BestValue);
    dbo.Sale = IsSet(data.Sale);
    dbo.SaleValue = data.SaleValue;
    dbo.Discount = data.Discount;
    dbo.DiscountValue = data.DiscountValue;
    dbo.ProductType = ReadProductType(data.ProductType);
    Store().DboCollection().StoreItemList.push_back(Share(std::move(dbo)));
}

// StoreItemIds and StoreItemDbos grow in step, so that the same index means the same item in both.
// The lookup is checked before either push to keep it so.
void AddToOffer(OfferItemDbo& offer, const std::string& id) {
    const Shared<StoreItemDbo> item = Store().GetStoreItemDbo(id);
    if (!item)
        throw Error(fmt::format("{} holds it, but it is no store item", offer.Id));
    ZLog::Log(fmt::format("StoreModuleCatalog: (ID: {}) - (storeItemDbo: {}:{}:{}:{}", id, item->Id, item->Type,
                          item->SubType, item->Amount),
              ZLogName::Store);
    offer.StoreItemIds.push_back(id);
    offer.StoreItemDbos.push_back(item);
}

// A bundled id that is no store item is dropped alone: a bundle of three with one unknown id
// becomes an offer of two. A bad OfferType or ProductType drops the whole offer. An item without a
// bundle becomes an offer with no items.
void AddOfferItem(const CatalogItem& item) {
    const auto data = FromJson<CatalogOfferItemCustomData>(Json::Parse(item.CustomData));
    OfferItemDbo dbo;
    dbo.Id = item.ItemId;
    if (item.Bundle)
        for (const std::string& id : item.Bundle->BundledItems)
            SkipIfMalformed(id, [&] { AddToOffer(dbo, id); });
    dbo.OfferType = Require(ParseEnum<OfferType>(data.OfferType), "OfferType");
    dbo.ProductType = ReadProductType(data.ProductType);
    Store().DboCollection().OfferItemList.push_back(Share(std::move(dbo)));
}

void ReadTagged(const std::vector<CatalogItem>& catalog, std::string_view tag, void (*add)(const CatalogItem&)) {
    for (const CatalogItem& item : catalog)
        if (std::ranges::count(item.Tags, tag) > 0)
            SkipIfMalformed(item.ItemId, [&] { add(item); });
}

// Files the listing under gems or under real money, never both. Gems are looked for first, so a
// listing with 80 gems and 499 under "RM" gives one VCPItemDbo with a price of 80. The real-money
// amount is not stored in the IAPItemDbo here.
void AddPrice(const StoreListing& listing, StoreItemType type) {
    const std::string& id = listing.ItemId;
    const Shared<CatalogItemDbo> item = type == StoreItemType::OfferItem
                                            ? Shared<CatalogItemDbo>(Store().GetOfferItemDbo(id))
                                            : Shared<CatalogItemDbo>(Store().GetStoreItemDbo(id));
    if (!item)
        throw Error("it has a price, but is not in the catalogue");

    const auto& prices = listing.VirtualCurrencyPrices;
    if (const auto gems = prices.find(PlayFabConfig::HardCurrencyCode); gems != prices.end())
        Store().GetAllVCPItemDbo().push_back(
            Share(VCPItemDbo{.VCPId = id, .StoreId = id, .Type = type, .Price = gems->second}));
    else if (prices.contains(REAL_MONEY_CODE))
        Store().GetAllIAPItemDbo().push_back(
            Share(IAPItemDbo{.IAPId = id, .StoreId = id, .Type = type, .ProductType = item->ProductType}));
    else
        throw Error("it has no price");
}

} // namespace

// Both lists are emptied first, so that reading the catalogue again does not double its entries.
void ReadCatalog(const std::vector<CatalogItem>& catalog) {
    Store().DboCollection().StoreItemList.clear();
    Store().DboCollection().OfferItemList.clear();
    ReadTagged(catalog, CATALOG_ITEM_TAG_STORE, AddStoreItem);
    // Offers come second because AddToOffer looks up each bundled id among the store items just
    // read.
    ReadTagged(catalog, CATALOG_ITEM_TAG_OFFER, AddOfferItem);
}

// The type in the store's metadata applies to all its listings, so unreadable metadata skips the
// whole store.
void ReadStore(const GetStoreItemsResult& store) {
    SkipIfMalformed(store.StoreId, [&] {
        const auto data = FromJson<StoreCustomData>(Json::Parse(store.MarketingData.Metadata));
        const StoreItemType type = Require(ParseEnum<StoreItemType>(data.StoreItemType), "StoreItemType");
        for (const StoreListing& listing : store.Store)
            SkipIfMalformed(listing.ItemId, [&] { AddPrice(listing, type); });
    });
}

// Returns the first real-money price found in any store, and no value for an item that is listed
// for gems alone.
std::optional<int> FindPriceInCents(std::string_view itemId) {
    for (const auto& [storeId, listings] : PlayFabDataStore::Instance().Stores)
        for (const StoreListing& listing : listings)
            if (listing.ItemId == itemId && listing.VirtualCurrencyPrices.contains(REAL_MONEY_CODE))
                return listing.VirtualCurrencyPrices.at(REAL_MONEY_CODE);
    return {};
}

} // namespace vantrel::CatalogReader
