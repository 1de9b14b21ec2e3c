#pragma once

#include "engine/core/Enum.h"

namespace vantrel {

/// Where an advertisement is shown. The backend and the ad service know a placement by its member's name.
NAMED_ENUM(AdPlacementName, AD_CAMPAIGN_X2_CASH, IDLE_CASH_AD, ROCKET_AD, UFO_AD, PRODUCT_RESEARCH_AD, NAVIGATION_ADS,
           MINI_GAME_PRIZE_RESET_AD, MINI_GAME_REFILL_TICKET_AD, WORLDCLICK_AD, STORE_FREE_SECTORCASH_AD);

} // namespace vantrel
