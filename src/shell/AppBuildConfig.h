#pragma once

#include "backend/PlayFabConfig.h"

namespace vantrel {

enum class AdjustEnvironment { Sandbox, Production };

/// What is fixed per build rather than per player.
struct AppBuildConfig {
    PlayFabTitle TitleId = PlayFabTitle::Test;
    vantrel::AdjustEnvironment AdjustEnvironment = vantrel::AdjustEnvironment::Production;
    bool RemoveAdsEnable = true; ///< Without it the remove-ads offer and its free trial never show.
};

} // namespace vantrel
