/*
 * Listens at two points, the journal of records for each service and the bus that events are
 * handed to, and turns both into text that a test can compare. Listening starts in the
 * constructor, so earlier events are not heard.
 */
#include "support/game/SentAnalytics.h"

#include "services/analytics/AnalyticService.h"

namespace vantrel {

SentAnalytics::SentAnalytics() {
    AnalyticsJournal::Instance().OnRecord.Add(this,
                                              [this](const AnalyticsRecord& record) { Records.push_back(record); });
    Analytics().OnSendEvent.Add(this, [this](const ZAnalyticEvent& event) {
        std::string& line = Bus.emplace_back(event.NameParam.empty() ? event.Name : event.Name + ' ' + event.NameParam);
        for (const ZAnalyticEventParameter& parameter : event.Parameters)
            line += fmt::format(" {}={}", parameter.ParameterName.value_or(""), parameter.ValueText());
    });
}

std::vector<std::string> SentAnalytics::Names(AnalyticsSink sink) const {
    std::vector<std::string> names = Lines(sink);
    // Lines puts a blank after each name, so the search finds one: "BoosterStarted {...}" is cut
    // to its first 14 characters.
    for (std::string& name : names)
        name.resize(name.find(' '));
    return names;
}

std::vector<std::string> SentAnalytics::Lines(AnalyticsSink sink) const {
    std::vector<std::string> lines;
    for (const AnalyticsRecord& record : Records) {
        if (record.Sink != sink)
            continue;
        Json::Members own = record.Parameters.AsObject();
        // Needs at least two parameters in a Firebase record; of five, the first three stay.
        if (sink == AnalyticsSink::Firebase)
            own.resize(own.size() - 2);
        lines.push_back(record.Name + ' ' + Json::Object(std::move(own)).Dump());
    }
    return lines;
}

// The reference points into Records, so Clear or a further event can invalidate it.
const AnalyticsRecord& SentAnalytics::Last(std::string_view name) const {
    for (auto record = Records.rbegin(); record != Records.rend(); ++record) {
        if (record->Name == name)
            return *record;
    }
    throw Error(fmt::format("No analytics event \"{}\" was sent", name));
}

void SentAnalytics::Clear() {
    Records.clear();
    Bus.clear();
}

} // namespace vantrel
