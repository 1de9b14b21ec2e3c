// Super deals: each is on sale until it is bought or its time is up, and comes back after a cool-down.

#include "server/Features.h"

#include <algorithm>

namespace vantrel::server {
namespace {

// These names are the keys under which a deal's state is stored, so changing their form or a
// deal's id would lose its times.
std::string MarkName(const SuperDeal& deal, const char* what) {
    return "super deal " + deal.Id + " " + what;
}

// Listing is also what puts deals on sale: no timer runs, and a deal whose cool-down is over
// starts when a player next asks.
Json ListSuperDeals(Call& call) {
    Json active = Json::array();
    Json expired = Json::array();
    Json statuses = Json::array();
    for (const SuperDeal& deal : call.Config.SuperDeals) {
        Millis end = call.Mark(MarkName(deal, "end"));
        // With a duration of 100 and a cool-down of 50, a deal started at 1000 is active until
        // 1100, expired until 1150, and starts anew at the first listing from then on.
        if (call.Now >= end + deal.Cooldown) {
            end = call.Now + deal.Duration;
            call.SetMark(MarkName(deal, "start"), call.Now);
            call.SetMark(MarkName(deal, "end"), end);
        }
        Json offer = deal.Description;
        // Times already in the description are replaced by the player's own.
        offer.update(
            {{"StartTime", call.Mark(MarkName(deal, "start"))}, {"EndTime", end}, {"NextTime", end + deal.Cooldown}});
        (call.Now < end ? active : expired).push_back(std::move(offer));
        statuses.push_back(
            {{"Id", deal.Id}, {"Initialized", true}, {"Purchased", call.Mark(MarkName(deal, "purchased")) != 0}});
    }
    return {{"ApiVersion", call.Config.ApiVersion},
            {"ActiveSuperDealOfferListData", std::move(active)},
            {"ExpiredSuperDealOfferListData", std::move(expired)},
            {"SuperDealOfferGroupPlayerConfigDataList", std::move(statuses)}};
}

/// Takes the deal off sale. Its goods come from redeeming the payment.
Json SetSuperDealPurchased(Call& call) {
    const auto deal = std::ranges::find(call.Config.SuperDeals, call.Args.Text("OfferId"), &SuperDeal::Id);
    Require(deal != call.Config.SuperDeals.end(), "There is no such super deal");
    // A deal that is off sale is left as it is, so a late report can't push its next start back.
    if (call.Now < call.Mark(MarkName(*deal, "end"))) {
        // Ending the sale now makes the cool-down count from the purchase rather than from the
        // planned end.
        call.SetMark(MarkName(*deal, "end"), call.Now);
        call.SetMark(MarkName(*deal, "purchased"), 1);
    }
    return ListSuperDeals(call);
}

} // namespace

void AddSuperDealCalls(Routes& routes) {
    routes.insert({
        {"request_InitializedSuperDealOffer_Get_v3", {CallKind::Repeatable, ListSuperDeals}},
        {"request_SuperDealOfferPurchased_Set_v3", {CallKind::Once, SetSuperDealPurchased}},
    });
}

} // namespace vantrel::server
