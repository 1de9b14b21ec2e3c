#pragma once

#include "platform/analytics/AnalyticsJournal.h"

namespace vantrel {

/// Hears the analytics events of the running game from now on. Each list is oldest first.
///
///     SentAnalytics sent;
///     ...
///     EXPECT_THAT(sent.Lines(AnalyticsSink::Firebase), Contains(R"(BoosterStarted {"id":"Cash_Multiplierx2"})"));
class SentAnalytics : public Object {
public:
    SentAnalytics();

    /// Adjust's names are its tokens (AnalyticSettings.h).
    std::vector<std::string> Names(AnalyticsSink sink) const;
    /// Each event as its name, a blank and its parameters, without the two ids that end every Firebase event.
    std::vector<std::string> Lines(AnalyticsSink sink) const;
    /// The latest event of that name at any service. Throws when there is none.
    const AnalyticsRecord& Last(std::string_view name) const;
    void Clear();

    std::vector<AnalyticsRecord> Records;
    /// What was handed to the bus, passed on or not: "PopupOpen productTree ScreenType=4".
    std::vector<std::string> Bus;
};

} // namespace vantrel
