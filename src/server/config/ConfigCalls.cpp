/*
 * Serves the configuration to the game through read-only routes. `Section` makes a handler for one
 * top-level member of the document, and `AddConfigCalls` registers these beside the title data.
 */
#include "server/Features.h"

namespace vantrel::server {
namespace {

/// A call that answers with one section of the configuration, the same for every player.
Route Section(const char* name) {
    // The handler keeps only the pointer, so `name` must outlive the route, as a literal does. A
    // missing section throws when called, not when registered.
    return {CallKind::Read, [name](Call& call) { return call.Config.Document.at(name); }};
}

Json GetTitleData(Call& call) {
    return {{"Data", call.Config.TitleData}};
}

} // namespace

void AddConfigCalls(Routes& routes) {
    routes.insert({
        {"GetTitleData", {CallKind::Read, GetTitleData}},
        {"request_PlayFabUserConfigData_Get_v3", Section("PlayFabConfig")},
        {"request_GetGameConfigData", Section("GameConfig")},
        {"request_GetMiniGameConfigData", Section("MiniGameConfig")},
        {"request_GetSectorConfigData", Section("SectorConfig")},
        {"request_ProductConfigData_Get_v2", Section("ProductConfig")},
        {"request_GetOfferConfig", Section("OfferConfig")},
        {"request_GetFreeRemoveAdsConfig", Section("FreeRemoveAdsConfig")},
        {"request_GetBoostersConfig", Section("BoostersConfig")},
        {"request_GetAdConfig", Section("AdConfig")},
    });
}

} // namespace vantrel::server
