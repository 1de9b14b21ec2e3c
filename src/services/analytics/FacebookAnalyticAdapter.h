#pragma once

#include "engine/core/Json.h"
#include "services/analytics/bus/ZAnalyticAdapter.h"

namespace vantrel {

/// Reports each start of the game to Facebook. It takes no event of the bus.
class FacebookAnalyticAdapter final : public ZAnalyticAdapter {
private:
    void OnInit() override;
};

namespace FacebookAnalyticEventHelper {

void Send(const std::string& name, Json::Members parameters);

} // namespace FacebookAnalyticEventHelper
} // namespace vantrel
