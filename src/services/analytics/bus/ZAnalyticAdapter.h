#pragma once

#include "engine/core/Object.h"
#include "services/analytics/bus/ZAnalyticEvent.h"

#include <map>

namespace vantrel {

/// What one event of the bus is called at an adapter's service.
struct ZAnalyticEventConfig {
    std::string EventName;
    std::map<std::string, std::string> Parameters; ///< The service's name for each parameter that it takes.
    bool AllowSend = true;                         ///< False keeps the event from this adapter and from all later ones.

    std::optional<std::string> GetParameterName(const std::string& parameterName) const;
};

/// Turns events of the bus into those of one outside service.
class ZAnalyticAdapter : public Object {
public:
    void Begin();

    /// Throws when the name has a row already.
    void AddAnalyticEventConfig(const std::string& eventName, ZAnalyticEventConfig config);
    std::optional<ZAnalyticEventConfig> GetAnalyticEventConfig(const std::string& eventName) const;

    /// Takes this adapter's own copy of an event, already renamed by its row.
    virtual void OnSend(ZAnalyticEvent /*event*/) {}

protected:
    /// Starts the outside service.
    virtual void OnInit() = 0;
    /// Adds the rows.
    virtual void OnInitConfigs() {}

private:
    std::map<std::string, ZAnalyticEventConfig> _eventConfigs;
};

} // namespace vantrel
