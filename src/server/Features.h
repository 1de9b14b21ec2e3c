/*
 * Declares one function per feature, each adding that feature's calls to a table of routes, and
 * builds the full table from them for the server to look up every request's call.
 */
#pragma once

#include "server/core/Call.h"

// Each feature is one file, which ends with the table of the calls that it answers.
namespace vantrel::server {

void AddLoginCalls(Routes& routes);
void AddSocialCalls(Routes& routes);
void AddPlayerDataCalls(Routes& routes);
void AddSupportCalls(Routes& routes);

void AddConfigCalls(Routes& routes);

void AddStoreCalls(Routes& routes);
void AddOfferCalls(Routes& routes);
void AddSuperDealCalls(Routes& routes);
void AddAdCalls(Routes& routes);
void AddBoosterCalls(Routes& routes);

void AddRewardCalls(Routes& routes);
void AddMiniGameCalls(Routes& routes);
void AddSectorCalls(Routes& routes);
void AddResearchCalls(Routes& routes);

// A new feature needs its name in the list below as well as a declaration above: without it the
// calls are answered with UnknownCall.
inline Routes AllRoutes() {
    Routes routes;
    for (auto add : {AddLoginCalls, AddSocialCalls, AddPlayerDataCalls, AddSupportCalls, AddConfigCalls, AddStoreCalls,
                     AddOfferCalls, AddSuperDealCalls, AddAdCalls, AddBoosterCalls, AddRewardCalls, AddMiniGameCalls,
                     AddSectorCalls, AddResearchCalls})
        add(routes);
    return routes;
}

} // namespace vantrel::server
