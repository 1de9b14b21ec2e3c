/*
 * Passes events to the journal while collection is on, together with the user's properties as they
 * stand at that moment. The dependency check does not affect this.
 */
#include "platform/analytics/FirebaseAnalytics.h"

#include "engine/core/Application.h"
#include "platform/analytics/AnalyticsJournal.h"

namespace vantrel {

void FirebaseAnalytics::CheckDependencies(std::function<void(FirebaseDependencyStatus)> onChecked) {
    App().Post(Callback(this, [this, onChecked = std::move(onChecked)] {
        // Set before the callback, so that it can already rely on `HasDefaultApp`.
        _hasDefaultApp = Dependencies == FirebaseDependencyStatus::Available;
        onChecked(Dependencies);
    }));
}

void FirebaseAnalytics::LogEvent(const std::string& name, const FirebaseParameters& parameters) const {
    if (_isCollecting)
        AnalyticsJournal::Instance().Record({AnalyticsSink::Firebase, name, parameters.ToJson(), {{"user", _user}}});
}

} // namespace vantrel
