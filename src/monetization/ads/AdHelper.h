#pragma once

#include "data/ads/AdPlacementName.h"
#include "engine/core/Callback.h"

namespace vantrel::AdHelper {

/// Puts an interstitial before an action, when one is due. False means none is, and the caller acts at once.
bool ShowInterstitialAd(AdPlacementName placement, Action onCompleted);

} // namespace vantrel::AdHelper
