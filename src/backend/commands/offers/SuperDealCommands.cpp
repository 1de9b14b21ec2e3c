/*
 * Files the super deals of two backend answers, the initial list and the one after a purchase.
 * Both go through StoreDeals, which turns the raw times into dates, adds unknown live deals to the
 * offer repository and collects expired ones in the data store. The work is done in
 * OnDeSerializeResponse; OnUpdateData only logs a missing reply.
 */
#include "backend/commands/offers/SuperDealCommands.h"

#include "backend/PlayFabDataStore.h"
#include "data/Lookup.h"
#include "data/RepositoryManager.h"
#include "data/store/OfferRepository.h"
#include "framework/util/ZTimeUtil.h"

namespace vantrel {
namespace {

/// A purchase's answer adds live deals only to a list that is there.
void StoreDeals(const SuperDealListData& data, bool isListNeeded) {
    // With true and no list yet, the live deals are skipped, but the expired ones below are still
    // recorded.
    const bool storesLive = !isListNeeded || Repositories().Offer->GetSuperDealOfferDboList().has_value();
    for (const Shared<SuperDealOfferDbo>& deal :
         storesLive ? data.ActiveSuperDealOfferListData : SharedList<SuperDealOfferDbo>()) {
        deal->StartDate = ZTimeUtil::FromUnixTime(deal->StartTime);
        // Duration counts hours: a start on Monday noon with 48 ends on Wednesday noon. Expired
        // deals bring their own EndTime instead.
        deal->EndDate = deal->StartDate.AddHours(deal->Duration);
        // A deal that is already known keeps its stored entry.
        if (!Repositories().Offer->HasSuperDealOfferDbo(deal->Id))
            Repositories().Offer->AddSuperDealOfferDbo(deal);
    }

    auto& expired = PlayFabDataStore::Instance().ExpiredSuperDealOfferList;
    if (!expired)
        expired.emplace();
    for (const Shared<SuperDealOfferDbo>& deal : data.ExpiredSuperDealOfferListData) {
        // The list outlives one answer, so a deal reported again must not be added twice.
        if (FindById(*expired, deal->Id))
            continue;
        deal->StartDate = ZTimeUtil::FromUnixTime(deal->StartTime);
        deal->EndDate = ZTimeUtil::FromUnixTime(deal->EndTime);
        deal->NextDate = ZTimeUtil::FromUnixTime(deal->NextTime);
        expired->push_back(deal);
    }
}

} // namespace

PFCommand_InitialSuperDealOfferGet::PFCommand_InitialSuperDealOfferGet()
    : PFCommandRequest(PFCommandFunctionNames::InitialSuperDealOfferGet) {}

void PFCommand_InitialSuperDealOfferGet::OnDeSerializeResponse() {
    if (ResponseData())
        StoreDeals(*ResponseData(), false);
}

void PFCommand_InitialSuperDealOfferGet::OnUpdateData(const Reply& data) {
    if (!data)
        LogDataIsNull("InitialSuperDealOfferGetResponseData");
}

PFCommand_SuperDealOfferPurchasedSet::PFCommand_SuperDealOfferPurchasedSet()
    : PFCommandRequest(PFCommandFunctionNames::SuperDealOfferPurchasedSet) {}

void PFCommand_SuperDealOfferPurchasedSet::OnDeSerializeResponse() {
    if (!ResponseData())
        return;
    // Storing comes first, so a deal that the answer lists as both live and expired still ends up
    // removed.
    StoreDeals(*ResponseData(), true);
    for (const Shared<SuperDealOfferDbo>& deal : ResponseData()->ExpiredSuperDealOfferListData)
        if (const Shared<SuperDealOfferDbo> live = Repositories().Offer->GetSuperDealOfferDbo(deal->Id))
            Repositories().Offer->RemoveSuperDealOfferDbo(live);
}

void PFCommand_SuperDealOfferPurchasedSet::OnUpdateData(const Reply& data) {
    if (!data)
        LogDataIsNull("SuperDealOfferPurchasedSetResponseData");
}

} // namespace vantrel
