/*
 * Connects the ad service to the ironSource network: calls go out to the platform's `AdNetwork`,
 * and its callbacks come back as the common ad events. Beginning subscribes to the callbacks, sets
 * the network up and initialises it for rewarded videos and interstitials. The allow checks
 * combine the cap on a placement with the readiness of an ad. All subscriptions hang on one owner
 * object, so they can be dropped together.
 */
#include "services/ads/IronSourceAdAdapter.h"

#include "backend/PlayFabDataStore.h"
#include "backend/ServiceContainer.h"
#include "engine/core/Text.h"
#include "framework/log/ZLog.h"
#include "platform/ads/AdNetwork.h"

namespace vantrel {
namespace {

// Looked up at each use, so the adapter keeps no reference to the network.
AdNetwork& Network() {
    return App().Provided<AdNetwork>();
}

void LogVideo(std::string_view text) {
    ZLog::Log(text, ZLogName::AdAdapter_IronSource);
}

void LogInterstitial(std::string_view text) {
    ZLog::Log(text, ZLogName::AdService);
}

/// A handler that logs, and raises an event that carries nothing.
Action Forward(void (*log)(std::string_view), std::string_view text, const Event<>& event) {
    // Holds the event by reference and the text as a view. Both must outlive the subscription,
    // which is so for the adapter's own event members and for string literals.
    return [log, text, &event] {
        log(text);
        event();
    };
}

// Serves load and show failures alike. An error with code 7 gives "ErrorCode: 7" as its first
// text, with the network's description beside it.
AdServiceInterstitialAdLoadFailEventArgs Describe(const AdError& error) {
    return {fmt::format("ErrorCode: {}", error.Code), error.Description};
}

template <class Number>
std::string TextOf(const std::optional<Number>& number) {
    // A missing number is logged as blank, which keeps it apart from a reported 0.
    return number ? fmt::to_string(*number) : "";
}

std::string GetImpressionLog(const AdImpressionData& data) {
    return fmt::format("- auctionId: {}\n- adUnit: {}\n- country: {}\n- ab: {}\n- segmentName: {}\n- adNetwork: {}\n"
                       "- instanceName: {}\n- instanceId: {}\n- revenue: {}\n- precision: {}\n- lifetimeRevenue: {}\n"
                       "- encryptedCPM: {}\n- conversionValue: {}\n- allData: {}\n",
                       data.AuctionId, data.AdUnit, data.Country, data.Ab, data.SegmentName, data.AdNetwork,
                       data.InstanceName, data.InstanceId, TextOf(data.Revenue), data.Precision,
                       TextOf(data.LifetimeRevenue), data.EncryptedCPM, TextOf(data.ConversionValue), data.AllData);
}

} // namespace

void IronSourceAdAdapter::OnBegin() {
    AdNetwork& network = Network();
    network.AdvertiserTrackingEnabled = true;
    // Must precede Init, or callbacks raised during initialisation would find no handler.
    AddEvents();
    // The user id is set before Init as well. Without a player id the network's own value stays
    // untouched, rather than being replaced by an empty text.
    if (const std::string playerId = PlayFabDataStore::PlayFabId(); !playerId.empty())
        network.UserId = playerId;
    network.ValidateIntegration();
    network.TracksNetworkState = true;
    // Names the two kinds of ad used here; a further kind would have to be added to this list.
    network.Init(Services().AppBuildConfig.AdMediationAppKey, {AdNetwork::REWARDED_VIDEO, AdNetwork::INTERSTITIAL});
}

void IronSourceAdAdapter::OnPause(bool isPaused) {
    LogVideo("OnPause");
    Network().OnApplicationPause(isPaused);
}

void IronSourceAdAdapter::OnShowRewardedAd(const std::string& placementName) {
    LogVideo("OnShowRewardedAd: " + placementName);
    Network().ShowRewardedVideo(placementName);
}

bool IronSourceAdAdapter::OnAllowShowRewardedVideo(const std::string& placementName) const {
    // Both must hold: a placement that has reached its cap is refused even if a video is
    // available, and an uncapped one is refused while there is none.
    return !Network().IsPlacementCapped(placementName) && Network().IsRewardedVideoAvailable();
}

void IronSourceAdAdapter::OnShowInterstitialAd(const std::string& placementName) {
    LogInterstitial("ShowInterstitialAd: " + placementName);
    // The network's call takes no placement, so the name serves only the log here; the cap for it
    // has been checked by the allow method.
    Network().ShowInterstitial();
}

bool IronSourceAdAdapter::OnAllowShowInterstitialAd(const std::string& placementName) const {
    return !Network().IsPlacementCapped(placementName) && Network().IsInterstitialReady();
}

void IronSourceAdAdapter::OnLoadInterstitialAd() {
    // Makes the request without consulting OnAllowLoadInterstitialAd, so a caller who wants that
    // check has to ask first.
    Network().LoadInterstitial();
}

bool IronSourceAdAdapter::OnAllowLoadInterstitialAd(const std::string& placementName) const {
    // The counterpart of the show check: loading is allowed only while no interstitial is ready.
    // For the same placement and state, showing and loading are never both allowed, and a capped
    // placement permits neither.
    return !Network().IsPlacementCapped(placementName) && !Network().IsInterstitialReady();
}

void IronSourceAdAdapter::OnAddEvents() {
    // Replacing the owner ends the subscriptions of the previous one, so adding the events again
    // doesn't double them.
    _subscriber = std::make_unique<Object>();
    AddRewardedVideoEvents();
    AddInterstitialEvents();
}

void IronSourceAdAdapter::AddRewardedVideoEvents() {
    AdNetwork& network = Network();
    Object* owner = _subscriber.get();
    // Rewarded videos have no load call in this adapter; this callback is how the game learns that
    // one has become available or has run out.
    network.OnRewardedVideoAvailabilityChanged.Add(owner, [this](bool available) {
        LogVideo(fmt::format("OnRewardedVideoAvailabilityChanged: (Available: {})", ToString(available)));
        OnRewardedVideoStateChangedEvent({available});
    });
    network.OnRewardedVideoAdOpened.Add(owner,
                                        Forward(LogVideo, "OnRewardedVideoAdOpened", OnRewardedVideoOpenedEvent));
    network.OnRewardedVideoAdStarted.Add(owner,
                                         Forward(LogVideo, "OnRewardedVideoAdStated", OnRewardedVideoStartedEvent));
    network.OnRewardedVideoAdEnded.Add(owner, Forward(LogVideo, "OnRewardedVideoAdEnded", OnRewardedVideoEndedEvent));
    network.OnRewardedVideoAdClosed.Add(owner,
                                        Forward(LogVideo, "OnRewardedVideoAdClosed", OnRewardedVideoClosedEvent));
    network.OnImpressionSuccess.Add(owner, [this](const Shared<AdImpressionData>& data) {
        // The network may give no data. The log then has only its heading, and the event is still
        // raised with an empty pointer, so listeners must check it.
        LogVideo("OnImpressionSuccess:\n " + (data ? GetImpressionLog(*data) : ""));
        OnRewardedVideoImpressionSuccessEvent({data});
    });
    // The reward comes with its own callback, apart from the one for closing, and passes on the
    // placement so that the listener knows what was earned.
    network.OnRewardedVideoAdRewarded.Add(owner, [this](const std::string& placementName) {
        LogVideo("OnRewardedVideoAdRewarded");
        OnRewardedVideoSuccessEvent({placementName});
    });
    // Forward suits only events without arguments, so no reason for the failure gets through to
    // the listeners.
    network.OnRewardedVideoAdShowFailed.Add(
        owner, Forward(LogVideo, "OnRewardedVideoAdShowFailed", OnRewardedVideoFailedEvent));
    network.OnRewardedVideoAdClicked.Add(owner, [this](const std::string& placementName) {
        LogVideo("OnRewardedVideoAdClicked");
        OnRewardedVideoClickedEvent({placementName});
    });
}

void IronSourceAdAdapter::AddInterstitialEvents() {
    AdNetwork& network = Network();
    Object* owner = _subscriber.get();
    network.OnInterstitialAdReady.Add(owner,
                                      Forward(LogInterstitial, "OnInterstitialAdReady", OnInterstitialAdReadyEvent));
    // Needs its own handler, because the network's error has to be turned into the texts that the
    // common event carries.
    network.OnInterstitialAdLoadFailed.Add(owner, [this](const AdError& error) {
        LogInterstitial("OnInterstitialAdLoadFailed");
        OnInterstitialAdLoadFailEvent(Describe(error));
    });
    network.OnInterstitialAdShowSucceeded.Add(
        owner, Forward(LogInterstitial, "OnInterstitialAdShowSucceeded", OnInterstitialAdShowSuccessEvent));
    network.OnInterstitialAdShowFailed.Add(owner, [this](const AdError& error) {
        LogInterstitial("OnInterstitialAdShowFailed");
        OnInterstitialAdShowFailEvent(Describe(error));
    });
    network.OnInterstitialAdClicked.Add(
        owner, Forward(LogInterstitial, "OnInterstitialAdClicked", OnInterstitialAdClickedEvent));
    network.OnInterstitialAdOpened.Add(owner,
                                       Forward(LogInterstitial, "OnInterstitialAdOpened", OnInterstitialAdOpenedEvent));
    // The event is raised last, after the request for another interstitial.
    network.OnInterstitialAdClosed.Add(owner, [this] {
        LoadInterstitialAd();
        LogInterstitial("OnInterstitialAdClosed");
        OnInterstitialAdClosedEvent();
    });
}

} // namespace vantrel
