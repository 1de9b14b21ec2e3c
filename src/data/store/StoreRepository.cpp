/*
 * Answers lookups in the catalogue and builds the store's listing from it. GetStoreDbo walks the
 * price records, finds each one's item through AddToListing and writes the price into that item.
 * The items are shared with the catalogue, not copied, so building a listing also changes what
 * GetStoreItemDbo and GetOfferItemDbo return.
 */
#include "data/store/StoreRepository.h"

#include "data/Lookup.h"

namespace vantrel {

template class ZRepository<StoreCollection>;

Shared<IAPItemDbo> StoreRepository::GetIAPItemDbo(std::string_view storeId) const {
    return FirstWhere(GetAllIAPItemDbo(), [&](const auto& price) { return price.StoreId == storeId; });
}

Shared<VCPItemDbo> StoreRepository::GetVCPItemDbo(std::string_view storeId) const {
    return FirstWhere(GetAllVCPItemDbo(), [&](const auto& price) { return price.StoreId == storeId; });
}

std::string StoreRepository::GetIAPId(std::string_view storeId) const {
    const Shared<IAPItemDbo> price = GetIAPItemDbo(storeId);
    return price ? price->IAPId : std::string();
}

Shared<StoreItemDbo> StoreRepository::GetStoreItemDbo(std::string_view id) const {
    return FindById(DboCollection().StoreItemList, id);
}

Shared<OfferItemDbo> StoreRepository::GetOfferItemDbo(std::string_view id) const {
    return FindById(DboCollection().OfferItemList, id);
}

SharedList<OfferItemDbo> StoreRepository::GetRemoveAdsOfferList() const {
    return AllWhere(DboCollection().OfferItemList,
                    [](const auto& item) { return item.OfferType == OfferType::RemoveAds; });
}

Shared<StoreDbo> StoreRepository::GetStoreDbo() {
    Shared<StoreDbo> listing = Share<StoreDbo>();
    for (const Shared<IAPItemDbo>& price : GetAllIAPItemDbo()) {
        if (const Shared<CatalogItemDbo> item = AddToListing(*listing, price->Type, price->StoreId)) {
            item->PriceType = PriceType::RM;
            // Code and price are joined by a space: "USD" and "4.99" give "USD 4.99".
            item->LocalizedPriceText = price->ISOCurrencyCode + " " + price->LocalizedPrice;
        }
    }
    // Runs second, so for an item with both prices the gem price is the one that stays, in
    // PriceType and text alike.
    for (const Shared<VCPItemDbo>& price : GetAllVCPItemDbo()) {
        if (const Shared<CatalogItemDbo> item = AddToListing(*listing, price->Type, price->StoreId)) {
            item->PriceType = PriceType::HC;
            item->Price = price->Price;
            item->LocalizedPriceText = std::to_string(price->Price);
        }
    }
    return listing;
}

Shared<CatalogItemDbo> StoreRepository::AddToListing(StoreDbo& listing, StoreItemType type, std::string_view id) const {
    // The return type is spelled out because the two lists hold different item types, and both
    // branches below must yield the same one.
    const auto add = [](auto& list, const auto& item) -> Shared<CatalogItemDbo> {
        if (item)
            list.push_back(item);
        return item;
    };
    // Any type but OfferItem is looked up among the store items.
    return type == StoreItemType::OfferItem ? add(listing.OfferItemDbos, GetOfferItemDbo(id))
                                            : add(listing.StoreItemDbos, GetStoreItemDbo(id));
}

} // namespace vantrel
