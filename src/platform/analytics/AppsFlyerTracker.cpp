/*
 * Copies an event's parameters into a journal record, provided that `Start` was called after an
 * `Init` with a key; otherwise the event is dropped.
 */
#include "platform/analytics/AppsFlyerTracker.h"

#include "platform/analytics/AnalyticsJournal.h"

namespace vantrel {

void AppsFlyerTracker::SendEvent(const std::string& name, const AppsFlyerParameters& parameters) const {
    if (!_isStarted)
        return;
    AnalyticsRecord record{.Sink = AnalyticsSink::AppsFlyer, .Name = name};
    for (const auto& [key, value] : parameters)
        record.Parameters.Set(key, value);
    AnalyticsJournal::Instance().Record(record);
}

} // namespace vantrel
