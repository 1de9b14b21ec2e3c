#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace vantrel {

struct ZAnalyticEventParameter {
    /// Without a name the parameter is not sent. The empty text is a name.
    std::optional<std::string> ParameterName;
    std::variant<std::string, int, float, double> ParameterValue;

    std::string ValueText() const;
};

/// An event as the bus carries it. Each class of events/GenericEvents.inc converts to one.
struct ZAnalyticEvent {
    std::string Name;
    std::string NameParam; ///< A step's or a screen's label.
    std::vector<ZAnalyticEventParameter> Parameters;

    /// Fills "{0}", "{1}" and so on in the name with these values, and returns the new name.
    const std::string& GetOverridenEventName(const std::vector<std::string>& values);
};

} // namespace vantrel
