/*
 * Translates bus events into AppsFlyer's names and sends them. OnInitConfigs sets up the
 * translation by event and parameter name, OnSend collects the named values of one event, and the
 * helper's Send adds the current sector before the tracker gets it. The login events in OnInit go
 * straight to the tracker and so carry no sector.
 */
#include "services/analytics/AppsFlyerAnalyticAdapter.h"

#include "backend/ServiceContainer.h"
#include "data/RepositoryManager.h"
#include "data/line/SectorDbo.h"
#include "data/line/SectorRepository.h"
#include "engine/core/Application.h"
#include "framework/log/ZLog.h"
#include "platform/backend/BackendClient.h"

#include <fmt/ranges.h>

namespace vantrel {
namespace {

AppsFlyerTracker& Sdk() {
    return App().Provided<AppsFlyerTracker>();
}

} // namespace

// The tracker is given its key and started before the first event. The second login event reflects
// whether the backend is reachable at this moment; it isn't corrected later.
void AppsFlyerAnalyticAdapter::OnInit() {
    const AnalyticSettings& settings = Services().AppBuildConfig.Analytics;
    Sdk().Init(settings.AppsFlyerDevKey, settings.AppsFlyerAppId);
    Sdk().Start();
    Sdk().SendEvent("af_login", {});
    Sdk().SendEvent(App().Provided<BackendClient>().IsReachable() ? "onlineLogin" : "offlineLogin", {});
}

void AppsFlyerAnalyticAdapter::OnInitConfigs() {
    using Names = std::map<std::string, std::string>;
    // Takes the base map by value, so the shared maps stay as they are. With merge, a name present
    // in both would keep the base's entry.
    const auto with = [](Names names, Names more) {
        names.merge(more);
        return names;
    };
    // Keys are the parameter names on the bus, values the names that AppsFlyer receives. The maps
    // build on each other, so a change here reaches clicks and impressions too.
    const Names placement{{"AdPlacementName", "af_ad_placementName"}};
    const Names ad =
        with(placement, {{"Duration", "af_ad_duration"}, {"Type", "af_ad_type"}, {"Source", "af_ad_source"}});
    const Names impression = with(ad, {{"Purpose", "af_ad_placement"},
                                       {"Revenue", "af_revenue"},
                                       {"Precision", "af_ad_precision"},
                                       {"Currency", "af_currency"}});
    const Names fullImpression = with(impression, {{"AdNetwork", "af_ad_network"},
                                                   {"Country", "af_ad_country"},
                                                   {"LifeTimeRevenue", "af_ad_lifetime_revenue"},
                                                   {"Segment", "af_ad_segment"}});
    const Names receipt{{"ReceiptId", "af_receipt_id"}, {"Currency", "af_currency"}};
    const Names checkout = with(receipt, {{"Price", "af_price"}});
    const Names tutorial{{"Part", "af_tutorial_part"}};

    AddAnalyticEventConfig("AchieveLevel", {"af_level_achieved", {{"Type", "af_level"}, {"Level", "af_score"}}});
    AddAnalyticEventConfig("AdClick", {"af_ad_click", with(ad, {{"ECPM", "af_ad_ecpm"}})});
    AddAnalyticEventConfig("AdClosed", {"af_ad_closed", placement});
    AddAnalyticEventConfig("AdStarted", {"af_ad_started", placement});
    AddAnalyticEventConfig("AdImpressionBasic", {"af_ad_view", impression});
    // Shares the event name af_ad_view with the basic impression; the two differ in their
    // parameters.
    AddAnalyticEventConfig("AdImpressionFull", {"af_ad_view", fullImpression});
    // The empty target name is a marker: OnSend takes such a value, "3" for factory 3, as the one
    // for the event's name.
    AddAnalyticEventConfig("EngagementUnlockFactory", {"af_factory{0}unlock", {{"FactoryNo", ""}}});
    AddAnalyticEventConfig("EngagementUnlockWorker", {"af_worker_{0}unlock", {{"WorkerNo", ""}}});
    AddAnalyticEventConfig("StoreInitiatePurchase", {"af_initiated_checkout", checkout});
    AddAnalyticEventConfig("StorePurchaseCancelled", {"af_purchase_cancelled", checkout});
    AddAnalyticEventConfig("StorePurchaseFailed", {"af_purchase_failed", checkout});
    AddAnalyticEventConfig("StorePurchase", {"af_purchase", with(receipt, {{"Revenue", "af_revenue"}})});
    AddAnalyticEventConfig("TutorialBegin", {"af_tutorial_begin", tutorial});
    AddAnalyticEventConfig("TutorialEnd", {"af_tutorial_completion", tutorial});
}

// Parameters without a name are left out. The event's name is read after the loop, because a
// parameter may change it on the way.
void AppsFlyerAnalyticAdapter::OnSend(ZAnalyticEvent event) {
    AppsFlyerParameters parameters;
    for (const ZAnalyticEventParameter& parameter : event.Parameters) {
        if (!parameter.ParameterName)
            continue;
        // An unlock's number goes into the event's name, and travels under the empty name as well.
        if (parameter.ParameterName->empty())
            event.GetOverridenEventName({parameter.ValueText()});
        parameters.emplace_back(*parameter.ParameterName, parameter.ValueText());
    }
    AppsFlyerAnalyticEventHelper::Send(event.Name, std::move(parameters));
}

void AppsFlyerAnalyticEventHelper::Send(const std::string& name, AppsFlyerParameters parameters) {
    const Shared<SectorRepository>& sectors = Repositories().Sector;
    // The order matters: the repository must exist and its list hold something before the current
    // sector is asked for. If a check fails, the event still goes out, without af_sector_no.
    if (sectors && !sectors->DboCollectionList().empty() && sectors->CurrentSector())
        parameters.emplace_back("af_sector_no", sectors->CurrentSector()->Id);
    // Not moved, as the log line below still needs the parameters.
    Sdk().SendEvent(name, parameters);
    ZLog::Log(fmt::format("Event Name: {}, Parameters: {}", name, parameters), ZLogName::Analytic);
}

} // namespace vantrel
