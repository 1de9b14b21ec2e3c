/*
 * Describes what the store sells separately from what it costs. Catalogue items are single items
 * or bundles, and a price record points to one through StoreId, with its Type telling which of the
 * two lists to search. StoreRepository joins them by writing the price into the item. Each Fields
 * names the members that travel as JSON; the others keep their defaults until code sets them.
 */
#pragma once

#include "data/reward/RewardDbo.h"
#include "data/store/OfferDbo.h"

namespace vantrel {

NAMED_ENUM(StoreItemSize, XXS, XS, S, M, L, XL);
/// Real money, or gems.
NAMED_ENUM(PriceType, RM, HC);
NAMED_ENUM(ProductType, Consumable, NonConsumable, Subscription);
NAMED_ENUM(StoreItemType, StoreItem, OfferItem);
NAMED_ENUM(InventoryItemType, Booster);
// Starts at 1, so a value-initialised Type of 0 names no enumerator; CurrencyType does the same,
// with Hard as 2.
NAMED_ENUM(PurchasePriceType, Currency = 1);
NAMED_ENUM(CurrencyType, Soft = 1, Hard);

/// Anything that the catalogue sells. Its price is filled in when the listing is built.
struct CatalogItemDbo {
    std::string Id;
    vantrel::PriceType PriceType{};
    vantrel::ProductType ProductType{};
    int Price = 0; ///< Gems.
    // Built by GetStoreDbo for either kind of price, such as "EUR 4.99" or "250".
    std::string LocalizedPriceText;

    std::string IsoCurrencyCode;

    void Fields(auto& json) { json(FIELDS(Id, PriceType, ProductType, Price, LocalizedPriceText)); }
};

struct StoreItemDbo : CatalogItemDbo {
    std::string Name;
    std::string Description;
    RewardType Type{};
    RewardSubType SubType{};
    vantrel::StoreItemSize StoreItemSize{};
    int Amount = 0;

    // These marks are not in Fields, so loading an item leaves them off.
    bool MostPopular = false;
    bool BestValue = false;
    bool Sale = false;
    std::string SaleValue;
    bool Discount = false;
    int DiscountValue = 0;

    // Hides the base's Fields, which is not virtual, so the base must be called by name or the id
    // and price members would be lost.
    void Fields(auto& json) {
        CatalogItemDbo::Fields(json);
        json(FIELDS(Name, Description, Type, SubType, StoreItemSize, Amount));
    }
};

/// A bundle of store items.
struct OfferItemDbo : CatalogItemDbo {
    std::vector<std::string> StoreItemIds;
    vantrel::OfferType OfferType{};

    // Not part of the JSON, which carries only the ids in StoreItemIds.
    SharedList<StoreItemDbo> StoreItemDbos;

    void Fields(auto& json) {
        CatalogItemDbo::Fields(json);
        json(FIELDS(StoreItemIds, OfferType));
    }
};

/// The price in real money of the catalogue item `StoreId`.
struct IAPItemDbo {
    std::string IAPId{};
    std::string StoreId{};
    StoreItemType Type{};
    vantrel::ProductType ProductType{};

    // Left out of Fields. GetStoreDbo joins the currency code and the price into the item's text,
    // so both must be filled in before the listing is built.
    std::string Name{};
    std::string ISOCurrencyCode{};
    std::string LocalizedPrice{};

    void Fields(auto& json) { json(FIELDS(IAPId, StoreId, Type, ProductType)); }
};

/// The price in gems of the catalogue item `StoreId`.
struct VCPItemDbo {
    std::string VCPId{};
    std::string StoreId{};
    StoreItemType Type{};
    vantrel::ProductType ProductType{};
    float Duration = 0;
    int Price = 0;

    std::string Name{};

    void Fields(auto& json) { json(FIELDS(VCPId, StoreId, Type, ProductType, Duration, Price)); }
};

/// What the store shows.
struct StoreDbo {
    SharedList<StoreItemDbo> StoreItemDbos;
    SharedList<OfferItemDbo> OfferItemDbos;
};

struct PurchasePriceDbo {
    PurchasePriceType Type{};
    CurrencyType SubType{};
    double Value = 0;
};

struct InventoryItemDbo {
    InventoryItemType Type{};
    std::string Id;
    int Count = 0;

    void Fields(auto& json) { json.ByName("Type", Type)(FIELDS(Id, Count)); }
};

} // namespace vantrel
