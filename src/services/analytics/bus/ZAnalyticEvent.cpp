/*
 * Turns parameter values into text and fills the numbered placeholders of event names.
 */
#include "services/analytics/bus/ZAnalyticEvent.h"

#include "engine/core/Text.h"

namespace vantrel {

std::string ZAnalyticEventParameter::ValueText() const {
    return std::visit([](const auto& value) { return fmt::format("{}", value); }, ParameterValue);
}

const std::string& ZAnalyticEvent::GetOverridenEventName(const std::vector<std::string>& values) {
    // With the single value "3", "level_{0}" becomes "level_3". The stored name itself changes, so
    // the placeholder is gone afterwards.
    for (size_t i = 0; i < values.size(); ++i)
        Name = ReplaceAll(Name, fmt::format("{{{}}}", i), values[i]);
    return Name;
}

} // namespace vantrel
