/*
 * Lists the player tags that the code can check for.
 */
#pragma once

#include "engine/core/Enum.h"

namespace vantrel {

NAMED_ENUM(PlayFabPlayerTag, ShowNewFeatureBanner, ShowInterstitialAd, RAVariant_1, RAVariant_2);

} // namespace vantrel
