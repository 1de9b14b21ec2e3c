/*
 * Asks AdManager whether an interstitial may show, then covers its waiting time with the loading
 * overlay. On a refusal onCompleted is dropped without being called.
 */
#include "monetization/ads/AdHelper.h"

#include "data/Config.h"
#include "monetization/ads/AdManager.h"
#include "shell/ManagerContainer.h"
#include "ui/OverlayManager.h"

namespace vantrel {

bool AdHelper::ShowInterstitialAd(AdPlacementName placement, Action onCompleted) {
    AdManager& ads = *Managers().Ad;
    if (!ads.AllowShowInterstitialAd(placement))
        return false;
    Managers().Overlay->Show(OverlayName::InterstitialAdLoadingOverlay);
    ads.ShowInterstitialAd(placement, std::move(onCompleted), Config::INTERSTITIAL_AD_OVERLAY_SHOW_DURATION);
    return true;
}

} // namespace vantrel
