/*
 * Passes ad requests down to one adapter and the adapter's events back up to the game, logging on
 * the way. Build creates the adapter, begin subscribes to it and starts it, and end stops it and
 * drops the subscriptions. Permission checks are left to the adapter. The service adds one step of
 * its own: when an interstitial closes, it requests the next.
 */
#include "services/ads/AdService.h"

#include "engine/core/Text.h"
#include "framework/log/ZLog.h"
#include "services/ads/IronSourceAdAdapter.h"

namespace vantrel {
namespace {

void Log(std::string_view text) {
    ZLog::Log(text, ZLogName::AdService);
}

} // namespace

void AdService::OnBuild() {
    Log("OnBuild");
    // Created at build because the other methods use the adapter without checking that it exists.
    _adapter = Share<IronSourceAdAdapter>();
}

void AdService::OnBegin() {
    Log("OnBegin");
    // Subscribing comes first, so that events raised while the adapter begins are already relayed.
    AddEvents();
    _adapter->Begin();
}

void AdService::OnEnd() {
    Log("OnEnd");
    // The adapter ends while the subscriptions still stand, so whatever it raises on the way out
    // is passed on. Resetting the subscriber then cuts them.
    _adapter->End();
    _subscriber.reset();
}

bool AdService::ShowRewardedVideo(const std::string& placementName) {
    Log("ShowRewardedVideo: " + placementName);
    return _adapter->ShowRewardedVideo(placementName);
}

bool AdService::ShowInterstitialAd(const std::string& placementName) {
    Log("ShowInterstitialAd: " + placementName);
    return _adapter->ShowInterstitialAd(placementName);
}

bool AdService::AllowShowRewardedVideo(const std::string& placementName) const {
    return _adapter->AllowShowRewardedVideo(placementName);
}

bool AdService::AllowShowInterstitialAd(const std::string& placementName) const {
    return _adapter->AllowShowInterstitialAd(placementName);
}

bool AdService::AllowLoadInterstitialAd(const std::string& placementName) const {
    return _adapter->AllowLoadInterstitialAd(placementName);
}

void AdService::LoadInterstitialAd() {
    Log("LoadInterstitialAd}");
    _adapter->LoadInterstitialAd();
}

void AdService::OnAppPause(bool isPaused) {
    Log("OnAppPause");
    _adapter->OnAppPause(isPaused);
}

template <class Arguments>
void AdService::Relay(Event<Arguments> AdEvents::*event, std::string_view log) {
    // The handler keeps `log` as a view, so the text must outlive the subscription; the string
    // literals passed in AddEvents do.
    const auto repeat = [this, event, log](const auto&... arguments) {
        Log(log);
        (this->*event)(arguments...);
    };
    // The same member pointer picks the source event on the adapter here and the service's own
    // event inside `repeat`.
    Event<Arguments>& source = (*_adapter).*event;
    // An event without arguments has `void` as its type, and a `const void&` parameter would not
    // compile, so the two kinds need separate branches.
    if constexpr (std::is_void_v<Arguments>)
        source.Add(_subscriber.get(), repeat);
    else
        source.Add(_subscriber.get(), [repeat](const Arguments& arguments) { repeat(arguments); });
}

void AdService::AddEvents() {
    // A new owner for each begin. Assigning it destroys a previous one and with it that one's
    // subscriptions, so events aren't relayed twice.
    _subscriber = std::make_unique<Object>();
    // Subscribed by hand instead of through Relay, because the log line includes the availability.
    _adapter->OnRewardedVideoStateChangedEvent.Add(
        _subscriber.get(), [this](const AdServiceRewardedVideoStateChangedEventArgs& state) {
            Log(fmt::format("OnRewardedVideoStateChanged: (Available: {})", ToString(state.Available)));
            OnRewardedVideoStateChangedEvent(state);
        });
    Relay(&AdEvents::OnRewardedVideoOpenedEvent, "OnRewardedVideoOpened");
    Relay(&AdEvents::OnRewardedVideoStartedEvent, "OnRewardedVideoStarted");
    Relay(&AdEvents::OnRewardedVideoEndedEvent, "OnRewardedVideoEnded");
    Relay(&AdEvents::OnRewardedVideoClosedEvent, "OnRewardedVideoClosed");
    Relay(&AdEvents::OnRewardedVideoImpressionSuccessEvent, "OnRewardedVideoImpressionSuccess");
    Relay(&AdEvents::OnRewardedVideoSuccessEvent, "OnRewardedVideoSuccess");
    Relay(&AdEvents::OnRewardedVideoFailedEvent, "OnRewardedVideoFailed");
    Relay(&AdEvents::OnRewardedVideoClickedEvent, "OnRewardedVideoClicked");
    Relay(&AdEvents::OnInterstitialAdReadyEvent, "OnInterstitialAdReady");
    Relay(&AdEvents::OnInterstitialAdLoadFailEvent, "OnInterstitialAdLoadFailed");
    Relay(&AdEvents::OnInterstitialAdShowSuccessEvent, "OnInterstitialAdShowSucceeded");
    Relay(&AdEvents::OnInterstitialAdShowFailEvent, "OnInterstitialAdShowFailed");
    Relay(&AdEvents::OnInterstitialAdClickedEvent, "OnInterstitialAdClicked");
    Relay(&AdEvents::OnInterstitialAdOpenedEvent, "OnInterstitialAdOpened");
    // Not a plain relay: the load is requested before the event is repeated, so listeners run with
    // that request already made.
    _adapter->OnInterstitialAdClosedEvent.Add(_subscriber.get(), [this] {
        Log("OnInterstitialAdClosed");
        LoadInterstitialAd();
        OnInterstitialAdClosedEvent();
    });
}

} // namespace vantrel
