#pragma once

#include "platform/analytics/AppsFlyerTracker.h"
#include "services/analytics/bus/ZAnalyticAdapter.h"

namespace vantrel {

/// Passes the bus's advertisement, purchase and tutorial events on to AppsFlyer.
class AppsFlyerAnalyticAdapter final : public ZAnalyticAdapter {
private:
    void OnInit() override;
    void OnInitConfigs() override;
    void OnSend(ZAnalyticEvent event) override;
};

namespace AppsFlyerAnalyticEventHelper {

/// Sends an event with the current sector, when there is one.
void Send(const std::string& name, AppsFlyerParameters parameters);

} // namespace AppsFlyerAnalyticEventHelper
} // namespace vantrel
