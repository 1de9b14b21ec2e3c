#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Shared.h"
#include "platform/ads/AdImpressionData.h"

#include <set>

namespace vantrel {

class AdScreen;

struct AdError {
    int Code = 0;
    std::string Description;
};

/// How the network behaves. Only tests and debug options choose another than the first.
enum class AdCondition { Working, NoFill, FailsToShow };

/// Stands in for an advertising network with one clip of our own. It sends nothing anywhere, but like a real one has
/// no ads while the device is offline. Its events come on a later frame than the call that causes them.
class AdNetwork final : public Object {
public:
    static constexpr std::string_view REWARDED_VIDEO = "rewardedvideo";
    static constexpr std::string_view INTERSTITIAL = "interstitial";

    Event<bool> OnRewardedVideoAvailabilityChanged;
    // A video raises these in order. Closed early, it neither ends nor rewards.
    Event<> OnRewardedVideoAdOpened;
    Event<> OnRewardedVideoAdStarted;
    Event<Shared<AdImpressionData>> OnImpressionSuccess;
    Event<> OnRewardedVideoAdEnded;
    Event<std::string> OnRewardedVideoAdRewarded; ///< Carries the placement, as does a click.
    Event<> OnRewardedVideoAdClosed;
    Event<std::string> OnRewardedVideoAdClicked;
    Event<AdError> OnRewardedVideoAdShowFailed;

    Event<> OnInterstitialAdReady;
    Event<AdError> OnInterstitialAdLoadFailed;
    Event<> OnInterstitialAdOpened;
    Event<> OnInterstitialAdShowSucceeded;
    Event<> OnInterstitialAdClosed;
    Event<> OnInterstitialAdClicked;
    Event<AdError> OnInterstitialAdShowFailed;

    AdCondition Condition = AdCondition::Working;
    std::set<std::string, std::less<>> CappedPlacements;
    std::string UserId;
    bool AdvertiserTrackingEnabled = false;
    /// Without it the network does not notice that the device is offline.
    bool TracksNetworkState = false;

    void Init(std::string_view appKey, const std::vector<std::string_view>& adUnits);
    /// Warns when the clip is not among the assets.
    void ValidateIntegration() const;
    void OnApplicationPause(bool isPaused) { _isPaused = isPaused; }

    bool IsPlacementCapped(std::string_view placement) const { return CappedPlacements.contains(placement); }
    bool IsRewardedVideoAvailable() const { return _servesRewardedVideo && HasFill() && !_isShowing; }
    bool IsInterstitialReady() const { return _isInterstitialReady && !_isShowing; }
    /// From the request until the ad has closed or failed.
    bool IsShowing() const { return _isShowing; }

    void ShowRewardedVideo(const std::string& placement);
    void LoadInterstitial();
    void ShowInterstitial();

private:
    bool HasFill() const;
    void ReportAvailability();
    void OpenRewardedVideo(const std::string& placement);
    void OpenInterstitial();
    /// Empty, after `onFailed`, when the ad cannot be shown.
    Ref<AdScreen> OpenScreen(bool isRewarded, const Event<AdError>& onFailed);

    bool _servesRewardedVideo = false;
    bool _servesInterstitial = false;
    bool _wasAvailable = false;
    bool _isInterstitialLoading = false;
    bool _isInterstitialReady = false;
    bool _isShowing = false;
    bool _isPaused = false;
    int _impressionCount = 0;
};

} // namespace vantrel
