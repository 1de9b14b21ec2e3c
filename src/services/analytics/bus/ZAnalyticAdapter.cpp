/*
 * Starts an adapter and keeps its table of rows, which lead from an event's name on the bus to its
 * name and parameters at the service.
 */
#include "services/analytics/bus/ZAnalyticAdapter.h"

#include "engine/core/Error.h"

#include <fmt/format.h>

namespace vantrel {

std::optional<std::string> ZAnalyticEventConfig::GetParameterName(const std::string& parameterName) const {
    const auto found = Parameters.find(parameterName);
    return found != Parameters.end() ? std::optional(found->second) : std::nullopt;
}

void ZAnalyticAdapter::Begin() {
    // The service is started before the rows are added, so OnInitConfigs can build on what OnInit
    // set up.
    OnInit();
    OnInitConfigs();
}

void ZAnalyticAdapter::AddAnalyticEventConfig(const std::string& eventName, ZAnalyticEventConfig config) {
    // emplace leaves an existing row as it was, so a duplicate has changed nothing when the error
    // is thrown.
    if (!_eventConfigs.emplace(eventName, std::move(config)).second)
        throw Error(fmt::format("The analytics event \"{}\" is routed twice", eventName));
}

std::optional<ZAnalyticEventConfig> ZAnalyticAdapter::GetAnalyticEventConfig(const std::string& eventName) const {
    const auto found = _eventConfigs.find(eventName);
    return found != _eventConfigs.end() ? std::optional(found->second) : std::nullopt;
}

} // namespace vantrel
