#pragma once

#include "engine/core/Enum.h"

namespace vantrel {

NAMED_ENUM(AnalyticScreenType, Factory = 1, Building, Galaxy, Product, Prestige, Skill, Store);

namespace AnalyticHelper {

/// The screen entered last, as the events' parameter "ScreenType" carries it; 0 before the first.
float ScreenType();
void SetScreenType(AnalyticScreenType screen);

/// How many whole ad campaigns the running one still has to go.
int GetActiveAdCampaignAmount();

} // namespace AnalyticHelper
} // namespace vantrel
