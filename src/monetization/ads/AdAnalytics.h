#pragma once

#include "data/ads/AdPlacementName.h"

namespace vantrel {

struct AdImpressionData;

/// Reports the steps of a rewarded video to each service that wants them.
namespace AdAnalytics {

void SendStarted(AdPlacementName placement);
void SendClosed(AdPlacementName placement);
void SendClick(AdPlacementName placement);
/// For a video of which the network has told nothing, with the title data's estimate of its revenue.
void SendImpressionBasic(AdPlacementName placement);
void SendImpressionFull(const AdImpressionData& impression);

} // namespace AdAnalytics
} // namespace vantrel
