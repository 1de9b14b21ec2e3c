/*
 * Sorts the store's listing into currency packs and boosts, and collects the store entries of the
 * active offers. The lists are replaced on each call, so it can be repeated whenever offers
 * change.
 */
#include "monetization/store/menu/StoreMenuModel.h"

#include "data/Lookup.h"
#include "data/RepositoryManager.h"
#include "data/store/StoreRepository.h"
#include "monetization/offers/OfferManager.h"
#include "shell/ManagerContainer.h"

namespace vantrel {

void StoreMenuModel::PopulateDbos() {
    StoreRepository& store = *Repositories().Store;
    const Shared<StoreDbo> listing = store.GetStoreDbo();
    const auto packsOf = [&](RewardSubType currency) {
        // Keeps the listing's order, provided AllWhere does, and leaves an empty list when no pack
        // matches.
        return AllWhere(listing->StoreItemDbos, [currency](const StoreItemDbo& item) {
            return item.Type == RewardType::Currency && item.SubType == currency;
        });
    };
    GalaxyCashStoreItemDbos = packsOf(RewardSubType::HC);
    SectorCashStoreItemDbos = packsOf(RewardSubType::SC);
    BoostsStoreItemDbos =
        AllWhere(listing->StoreItemDbos, [](const StoreItemDbo& item) { return item.Type == RewardType::Boost; });

    // The entries are appended below, so without this a second call would list each offer twice.
    OfferItemDbos.clear();
    const auto addEntries = [&](const auto& offers) {
        // An empty offer, or one without an entry in the store, is skipped, so the list holds no
        // null entries.
        for (const auto& offer : offers)
            if (const Shared<OfferItemDbo> entry = offer ? store.GetOfferItemDbo(offer->Id) : nullptr)
                OfferItemDbos.push_back(entry);
    };
    const OfferManager& offers = *Managers().Offer;
    // A single offer, wrapped in a list to share the same path. The order of these four calls is
    // the order of the offer tiles.
    addEntries(SharedList<StarterOfferDbo>{offers.StarterActiveOffer()});
    addEntries(offers.SuperDealActiveOfferList());
    addEntries(offers.RemoveAdsActiveOfferList());
    addEntries(offers.OfflineCashManagerActiveOfferList());
}

} // namespace vantrel
