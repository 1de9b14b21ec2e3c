/*
 * Accepts attribution calls, writes events to the journal and answers through the callbacks in the
 * configuration. `Start` stores the configuration and the device's id at once, so events count
 * from then on, even before the session's answer. Answers are posted and read `_config` when they
 * run, so after a second `Start` a pending one goes to the new callbacks.
 */
#include "platform/analytics/AdjustTracker.h"

#include "engine/core/Application.h"
#include "engine/core/DateTime.h"
#include "platform/analytics/AnalyticsJournal.h"
#include "platform/backend/BackendClient.h"

namespace vantrel {

void AdjustTracker::RequestTrackingAuthorization(std::function<void(bool)> onAnswer) const {
    // The callback is moved into the posted task because this call returns before it is answered.
    App().Post([onAnswer = std::move(onAnswer)] { onAnswer(true); });
}

void AdjustTracker::Start(AdjustConfig config) {
    _config = std::move(config);
    _adid = DeviceUniqueIdentifier();
    App().Post(Callback(this, [this] {
        const AdjustResponse response = Respond("Session");
        _config->OnSession(response);
        // The attribution follows the session's answer and is given only if that succeeded;
        // offline, a start yields none.
        if (response.IsSuccess)
            _config->OnAttributionChanged({.TrackerName = "Organic", .Network = "Organic", .Adid = _adid});
    }));
}

void AdjustTracker::TrackEvent(const AdjustEvent& event) {
    if (!_config)
        return;
    // Callback parameters become the record's own parameters. Partner parameters, revenue and
    // environment go beside them as details, and revenue without a value leaves out both amount
    // and currency.
    Json::Members details{{"partner_parameters", Json::Object(event.PartnerParameters)}};
    if (event.Revenue) {
        details.emplace_back("revenue", event.Revenue->Amount);
        details.emplace_back("currency", event.Revenue->Currency);
    }
    details.emplace_back("environment", _config->Environment);
    AnalyticsJournal::Instance().Record(
        {AnalyticsSink::Adjust, event.Token, Json::Object(event.CallbackParameters), std::move(details)});
    // The event is in the journal by now, whatever the network does: being offline changes only
    // this answer.
    App().Post(Callback(this, [this] { _config->OnEvent(Respond("Event")); }));
}

AdjustResponse AdjustTracker::Respond(const std::string& subject) const {
    const bool isOnline = App().Provided<BackendClient>().IsReachable();
    const std::string message = subject + (isOnline ? " tracked" : " not tracked: no network");
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): only a started tracker responds
    const AdjustConfig& config = *_config;
    // Log levels are not ranked here. Only `Verbose` gets the message, so the default `Info` hears
    // nothing.
    if (config.LogLevel == AdjustLogLevel::Verbose)
        config.OnLog("Adjust: " + message);
    return {.IsSuccess = isOnline,
            .WillRetry = !isOnline,
            .Message = message,
            .Timestamp = DateTime::UtcNow().ToString(),
            .Adid = _adid};
}

} // namespace vantrel
