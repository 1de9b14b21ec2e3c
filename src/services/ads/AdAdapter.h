#pragma once

#include "services/ads/AdEvents.h"

namespace vantrel {

/// The seam between the ad service and one advertising network.
class AdAdapter : public Object, public AdEvents {
public:
    void Begin() { OnBegin(); }
    void End() { OnEnd(); }
    void OnAppPause(bool isPaused) { OnPause(isPaused); }

    /// Both show the ad only if it is allowed, and say whether it was.
    bool ShowRewardedVideo(const std::string& placementName);
    bool ShowInterstitialAd(const std::string& placementName);
    void LoadInterstitialAd() { OnLoadInterstitialAd(); }

    bool AllowShowRewardedVideo(const std::string& placementName) const {
        return OnAllowShowRewardedVideo(placementName);
    }
    bool AllowShowInterstitialAd(const std::string& placementName) const {
        return OnAllowShowInterstitialAd(placementName);
    }
    bool AllowLoadInterstitialAd(const std::string& placementName) const {
        return OnAllowLoadInterstitialAd(placementName);
    }

protected:
    /// An adapter calls these from its OnBegin and OnEnd.
    void AddEvents() { OnAddEvents(); }
    void RemoveEvents() { OnRemoveEvents(); }

    virtual void OnBegin() = 0;
    virtual void OnEnd() = 0;
    virtual void OnPause(bool /*isPaused*/) {}
    virtual void OnShowRewardedAd(const std::string& placementName) = 0;
    virtual bool OnAllowShowRewardedVideo(const std::string& placementName) const = 0;
    virtual void OnShowInterstitialAd(const std::string& placementName) = 0;
    virtual bool OnAllowShowInterstitialAd(const std::string& placementName) const = 0;
    virtual void OnLoadInterstitialAd() = 0;
    virtual bool OnAllowLoadInterstitialAd(const std::string& placementName) const = 0;
    virtual void OnAddEvents() = 0;
    virtual void OnRemoveEvents() = 0;
};

} // namespace vantrel
