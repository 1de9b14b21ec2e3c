/*
 * Puts the permission check in front of each show, so a network's own show code is reached only
 * after its allow check has passed.
 */
#include "services/ads/AdAdapter.h"

namespace vantrel {

bool AdAdapter::ShowRewardedVideo(const std::string& placementName) {
    if (!OnAllowShowRewardedVideo(placementName))
        return false;
    OnShowRewardedAd(placementName);
    return true;
}

bool AdAdapter::ShowInterstitialAd(const std::string& placementName) {
    if (!OnAllowShowInterstitialAd(placementName))
        return false;
    OnShowInterstitialAd(placementName);
    return true;
}

} // namespace vantrel
