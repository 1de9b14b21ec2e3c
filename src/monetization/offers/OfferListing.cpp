/*
 * Joins a live offer with its store entry and price by the offer's Id, and reports the result to
 * the analytics. Find builds the listing, and the other methods read from it without looking
 * anything up in the repository again.
 */
#include "monetization/offers/OfferListing.h"

#include "data/RepositoryManager.h"
#include "data/store/OfferDbo.h"
#include "data/store/StoreRepository.h"
#include "engine/core/Text.h"
#include "framework/util/ZTimeUtil.h"
#include "services/analytics/AnalyticService.h"

namespace vantrel {

namespace {

// Designated initialisers need TEvent to declare Id, MoneyPrice and MoneyType in this order.
template <class TEvent>
TEvent Describe(const OfferListing& listing, std::string eventName) {
    TEvent event{.Id = listing.Id, .MoneyPrice = listing.MoneyPrice, .MoneyType = listing.MoneyType};
    event.EventName = std::move(eventName);
    return event;
}

} // namespace

OfferListing OfferListing::Find(const Shared<OfferDbo>& offer) {
    if (!offer)
        return {};
    StoreRepository& store = *Repositories().Store;
    store.GetStoreDbo();
    const Shared<IAPItemDbo> price = store.GetIAPItemDbo(offer->Id);
    // An offer without a price item counts as not sold, whatever its store entry.
    if (!price)
        return {};
    // A price text that cannot be parsed is reported as 0 and does not hide the offer.
    return {store.GetOfferItemDbo(offer->Id), offer->Id, ParseDouble(price->LocalizedPrice).value_or(0),
            price->ISOCurrencyCode};
}

// Dereferences Entry unchecked, so test it first.
Shared<StoreItemDbo> OfferListing::FirstItem(RewardType type) const {
    for (const Shared<StoreItemDbo>& item : Entry->StoreItemDbos)
        if (item->Type == type)
            return item;
    return {};
}

// The item's Amount is in minutes: 120 gives 2 hours. Without an Ads item the result is 0.
float OfferListing::AdFreeHours() const {
    const Shared<StoreItemDbo> item = FirstItem(RewardType::Ads);
    return item ? ZTimeUtil::ConvertMinutesToHours(item->Amount) : 0;
}

void OfferListing::SendAppear(std::string eventName) const {
    Analytics().Firebase->OfferAppear(Describe<AnalyticEventDataOfferAppear>(*this, std::move(eventName)));
}

void OfferListing::SendClick(std::string eventName) const {
    Analytics().Firebase->OfferClick(Describe<AnalyticEventDataOfferClick>(*this, std::move(eventName)));
}

void OfferListing::SendExit(std::string eventName) const {
    Analytics().Firebase->OfferExit(Describe<AnalyticEventDataOfferExit>(*this, std::move(eventName)));
}

} // namespace vantrel
