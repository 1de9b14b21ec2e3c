#pragma once

#include "framework/lifecycle/ZService.h"
#include "services/ads/AdEvents.h"

namespace vantrel {

class AdAdapter;

/// The game's one way to ads, by the name of an `AdPlacementName`. Limits, cool-downs and rewards are the ad
/// manager's. Until the service is begun there are no ads and no events.
class AdService final : public ZService, public AdEvents {
public:
    /// Both return false, and raise nothing, when the ad is not allowed.
    bool ShowRewardedVideo(const std::string& placementName);
    bool ShowInterstitialAd(const std::string& placementName);
    void LoadInterstitialAd();

    bool AllowShowRewardedVideo(const std::string& placementName) const;
    bool AllowShowInterstitialAd(const std::string& placementName) const;
    bool AllowLoadInterstitialAd(const std::string& placementName) const;

    void OnAppPause(bool isPaused);

private:
    void OnBuild() override;
    void OnBegin() override;
    void OnEnd() override;

    void AddEvents();
    /// Logs each of the adapter's raises of that event, and repeats it.
    template <class Arguments>
    void Relay(Event<Arguments> AdEvents::*event, std::string_view log);

    Shared<AdAdapter> _adapter;
    /// Owns the subscriptions, which end with it.
    std::unique_ptr<Object> _subscriber;
};

} // namespace vantrel
