#pragma once

#include "services/ads/AdAdapter.h"

namespace vantrel {

/// Runs the mediation network. It keeps no state: availability, readiness and capping are asked each time.
class IronSourceAdAdapter final : public AdAdapter {
private:
    void OnBegin() override;
    void OnEnd() override { RemoveEvents(); }
    void OnPause(bool isPaused) override;
    void OnShowRewardedAd(const std::string& placementName) override;
    bool OnAllowShowRewardedVideo(const std::string& placementName) const override;
    void OnShowInterstitialAd(const std::string& placementName) override;
    bool OnAllowShowInterstitialAd(const std::string& placementName) const override;
    void OnLoadInterstitialAd() override;
    bool OnAllowLoadInterstitialAd(const std::string& placementName) const override;
    void OnAddEvents() override;
    void OnRemoveEvents() override { _subscriber.reset(); }

    void AddRewardedVideoEvents();
    void AddInterstitialEvents();

    /// Owns the subscriptions, which end with it.
    std::unique_ptr<Object> _subscriber;
};

} // namespace vantrel
