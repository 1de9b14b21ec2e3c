#pragma once

#include "data/store/StoreDbo.h"
#include "framework/mvc/ZModel.h"

namespace vantrel {

/// The store's listing, sorted into its sections.
class StoreMenuModel final : public ZModel<> {
public:
    SharedList<StoreItemDbo> GalaxyCashStoreItemDbos;
    SharedList<StoreItemDbo> BoostsStoreItemDbos;
    SharedList<StoreItemDbo> SectorCashStoreItemDbos;
    /// Of the live offers.
    SharedList<OfferItemDbo> OfferItemDbos;

    void PopulateDbos();

private:
    void OnSetDbo() override { PopulateDbos(); }
};

} // namespace vantrel
