#pragma once

#include "data/ads/AdPlacementName.h"
#include "engine/core/Callback.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Shared.h"
#include "framework/lifecycle/ZManager.h"

#include <optional>

namespace vantrel {

class ZTimer;
struct AdServiceRewardedVideoImpressionSuccessEventArgs;
struct AdServiceRewardedVideoStateChangedEventArgs;
struct PFCommand_ClaimAdWithHCResponseData;

/// What a placement's button shows. It can be tapped for the first two.
NAMED_ENUM(AdVisibilityState, Enable, AdsFree, DisableForNotAvailable, DisableForAdCount, DisableForTutorial);
/// Queued popups wait while it is Enabled.
NAMED_ENUM(AdActivationState, Disabled, Enabled);

struct AdManagerRewardedAdStateChangedEventArgs {
    bool Available = false;
};

struct OnClaimAdWithHCSuccessEventArgs {
    int TotalHcValue = 0; ///< The player's gems afterwards.
};

struct OnClaimAdWithHCNotEnoughHCEventArgs {
    int TotalHCValue = 0; ///< The player's gems.
};

/// The game's side of advertising: which placement may show an ad, today's counts, and the showing itself.
class AdManager final : public ZManagerBehaviour {
public:
    Event<AdManagerRewardedAdStateChangedEventArgs> OnRewardedAdStateChangedEvent;
    /// Every second, with a fresh RemainingTime.
    Event<> OnAdCountTimerTick;
    // The answers to RequestCommand_ClaimAdWithHC. Setting the gems and giving the reward are up to the listener.
    Event<OnClaimAdWithHCSuccessEventArgs> OnClaimAdWithHCSuccessEvent;
    Event<OnClaimAdWithHCNotEnoughHCEventArgs> OnClaimAdWithHCNotEnoughHCEvent;
    Event<> OnClaimAdWithHCFailedEvent;

    AdVisibilityState GetAdVisibilityState(AdPlacementName placement);
    bool IsRewardedAdAvailable(AdPlacementName placement) const;
    /// A watched video runs both callbacks; one that is aborted, fails or is not to be had runs only `onClosed`. An
    /// ad-free player gets exactly one of them at once. In `onSuccess`, give the reward, then have the view counted
    /// with RequestCommand_IncreaseAdCount if that is allowed. Either callback may be empty.
    void ShowRewardedAd(AdPlacementName placement, Action onSuccess, Action onClosed);

    /// Asks the backend for fresh counters when the last counted view was on an earlier day.
    void UpdateAdPlacementData();
    int GetAdCount(AdPlacementName placement) const;
    int GetMaxAdCount(AdPlacementName placement) const;
    int GetAdsLeftCount(AdPlacementName placement) const { return GetMaxAdCount(placement) - GetAdCount(placement); }
    bool AllowAdCount(AdPlacementName placement) const { return GetAdsLeftCount(placement) > 0; }
    bool AllowRequestCommand_IncreaseAdCount() const;
    void RequestCommand_IncreaseAdCount(AdPlacementName placement);
    void RequestCommand_ClaimAdWithHC(AdPlacementName placement);

    bool AllowShowInterstitialAd(AdPlacementName placement) const;
    /// Shows it after `showWaitTime` seconds. `onCompleted` runs once, whether or not the ad could be shown.
    void ShowInterstitialAd(AdPlacementName placement, Action onCompleted, float showWaitTime);

    /// Until the counters' day ends.
    TimeSpan RemainingTime() const { return _remainingTime; }
    AdPlacementName CurrentAdPlacementName() const { return _currentAdPlacementName; }
    vantrel::AdActivationState AdActivationState() const { return _adActivationState; }
    /// From an ad's request to its close.
    bool OnAdShowing() const { return _onAdShowing; }

private:
    void OnBegin() override;
    void OnEnd() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    void AddEvents();
    void RemoveEvents();

    void ClaimReward(AdPlacementName placement);
    bool AllowClaimReward(AdPlacementName placement) const;
    void GrantReward(AdPlacementName placement);
    void OnRewardedVideoStateChanged(const AdServiceRewardedVideoStateChangedEventArgs& e) const;
    void OnRewardedVideoSuccess();
    void OnRewardedVideoClosed();
    void OnRewardedVideoImpressionSuccess(const AdServiceRewardedVideoImpressionSuccessEventArgs& e);
    void OnRewardedVideoClicked() const;
    void FinishRewardedAd();
    void OnRewardedAdTimerTick();

    bool IsInterstitialAdAvailable(AdPlacementName placement) const;
    Routine ShowInterstitialAdAfter(AdPlacementName placement, float seconds);
    void OnInterstitialAdShown();
    void FinishInterstitialAd();

    void OnAdOpened();
    void LeaveAd();

    void RequestCommand_GetAdPlacementData();
    void OnRequestSuccess_ClaimAdWithHC(const Shared<PFCommand_ClaimAdWithHCResponseData>& data);

    Action _onRewardedAdSuccess;
    Action _onRewardedAdClosed;
    Action _onInterstitialAdCompleted;
    Shared<ZTimer> _timerRewardedAd;
    Shared<ZTimer> _timerInterstitialAd;
    std::optional<float> _volumeBeforeAd; ///< Set while an ad keeps the game muted.
    TimeSpan _remainingTime;
    AdPlacementName _currentAdPlacementName{};
    vantrel::AdActivationState _adActivationState{};
    bool _onAdShowing = false;
    bool _onImpressionDataSent = false;
    bool _waitingResponseRewardedUpdateDataRequest = false;
    bool _allowInterstitialAdDuration = true; ///< The cool-down is over.
};

} // namespace vantrel
