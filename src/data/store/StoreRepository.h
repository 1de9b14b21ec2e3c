#pragma once

#include "data/CommonRepository.h"
#include "data/store/StoreDbo.h"

namespace vantrel {

struct StoreCollection : EntityCollection {
    SharedList<IAPItemDbo> IAPItemList;
    SharedList<VCPItemDbo> VCPItemList;
    SharedList<StoreItemDbo> StoreItemList;
    SharedList<OfferItemDbo> OfferItemList;

    void Fields(auto& json) { json(FIELDS(IAPItemList, VCPItemList, StoreItemList, OfferItemList)); }
};

extern template class ZRepository<StoreCollection>;

/// The catalogue and its prices, filled from the backend at every start and never saved.
class StoreRepository final : public CommonRepository<StoreCollection> {
public:
    SharedList<IAPItemDbo>& GetAllIAPItemDbo() const { return DboCollection().IAPItemList; }
    SharedList<VCPItemDbo>& GetAllVCPItemDbo() const { return DboCollection().VCPItemList; }
    Shared<IAPItemDbo> GetIAPItemDbo(std::string_view storeId) const;
    Shared<VCPItemDbo> GetVCPItemDbo(std::string_view storeId) const;
    /// Empty for an item that is not sold for real money.
    std::string GetIAPId(std::string_view storeId) const;

    Shared<StoreItemDbo> GetStoreItemDbo(std::string_view id) const;
    Shared<OfferItemDbo> GetOfferItemDbo(std::string_view id) const;
    SharedList<OfferItemDbo> GetRemoveAdsOfferList() const;

    /// Writes each price into its item and lists the item: real money first, then gems. A price without an item is
    /// passed over.
    Shared<StoreDbo> GetStoreDbo();

private:
    Shared<CatalogItemDbo> AddToListing(StoreDbo& listing, StoreItemType type, std::string_view id) const;
};

} // namespace vantrel
