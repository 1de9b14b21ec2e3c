#pragma once

#include "backend/PlayFabConfig.h"
#include "engine/core/Enum.h"
#include "services/analytics/AnalyticSettings.h"

namespace vantrel {

NAMED_ENUM(AdjustEnvironment, Sandbox, Production);

/// What is fixed per build rather than per player.
struct AppBuildConfig {
    PlayFabTitle TitleId = PlayFabTitle::Test;
    vantrel::AdjustEnvironment AdjustEnvironment = vantrel::AdjustEnvironment::Production;
    AnalyticSettings Analytics;
    bool RemoveAdsEnable = true; ///< Without it the remove-ads offer and its free trial never show.
    std::string AdMediationAppKey = "7a1d93e0";
};

} // namespace vantrel
