/*
 * Plays the part of an advertising network: a show or load request is checked at once, and its
 * outcome is raised as events from a posted callback. One flag, `_isShowing`, is shared by both
 * kinds of ad. It is set with the request and cleared when the screen closes or cannot be opened,
 * so two ads cannot overlap. Rewarded videos are available whenever there is fill, while an
 * interstitial must be loaded before each showing.
 */
#include "platform/ads/AdNetwork.h"

#include "engine/core/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "platform/DeviceInfo.h"
#include "platform/ads/AdScreen.h"
#include "platform/backend/BackendClient.h"

namespace vantrel {
namespace {

constexpr std::string_view SCREEN_TEMPLATE = "AdScreen";
/// The house network shows every player the same ads.
constexpr std::string_view SEGMENT = "house";

// Code 1 means that there was nothing to show or load; `OpenScreen` uses 2 for an ad that was
// accepted but could not be played.
AdError NoAdError() {
    return {1, "No ad is available"};
}

} // namespace

void AdNetwork::Init(std::string_view appKey, const std::vector<std::string_view>& adUnits) {
    if (appKey.empty())
        return Console::Warning("There are no ads without an application key");
    // Units are compared by their exact names, and one that is not listed here stays unavailable.
    _servesRewardedVideo = std::ranges::count(adUnits, REWARDED_VIDEO) > 0;
    _servesInterstitial = std::ranges::count(adUnits, INTERSTITIAL) > 0;
    // Removing first keeps a second `Init` from subscribing twice, which would poll availability
    // twice a frame.
    App().On(Phase::Update).RemoveAll(this);
    App().On(Phase::Update).Add(this, &AdNetwork::ReportAvailability);
}

void AdNetwork::ValidateIntegration() const {
    if (!Templates::Instance().Has(SCREEN_TEMPLATE))
        Console::Warning(fmt::format("No ad can be shown: the template {} is missing", SCREEN_TEMPLATE));
}

// `FailsToShow` still counts as fill: such an ad is offered and accepted, and fails only in
// `OpenScreen`. The backend's reachability serves as the network state, and is not asked for while
// tracking is off.
bool AdNetwork::HasFill() const {
    return Condition != AdCondition::NoFill && (!TracksNetworkState || App().Provided<BackendClient>().IsReachable());
}

// Compares availability with the last reported value on each update and raises the event only for
// a change. As `_wasAvailable` starts false, the first report is true. Showing an ad leads to
// false, and its close to true again if there is still fill. A change during a pause is reported
// after it, unless it has been undone by then.
void AdNetwork::ReportAvailability() {
    if (_isPaused || IsRewardedVideoAvailable() == _wasAvailable)
        return;
    _wasAvailable = !_wasAvailable;
    OnRewardedVideoAvailabilityChanged(_wasAvailable);
}

void AdNetwork::ShowRewardedVideo(const std::string& placement) {
    if (!IsRewardedVideoAvailable())
        return App().Post(Callback(this, [this] { OnRewardedVideoAdShowFailed(NoAdError()); }));
    // Set now and not in the callback, so that a second request in the same frame is refused.
    _isShowing = true;
    App().Post(Callback(this, [this, placement] { OpenRewardedVideo(placement); }));
}

void AdNetwork::OpenRewardedVideo(const std::string& placement) {
    const Ref<AdScreen> screen = OpenScreen(true, OnRewardedVideoAdShowFailed);
    if (!screen)
        return;
    screen->OnClicked.Add(this, [this, placement] { OnRewardedVideoAdClicked(placement); });
    screen->OnEnded.Add(this, [this] { OnRewardedVideoAdEnded(); });
    // The reward waits for the close, so that the game does not celebrate it behind the ad.
    screen->OnClosed.Add(this, [this, placement](bool wasWatched) {
        if (wasWatched)
            Guarded([&] { OnRewardedVideoAdRewarded(placement); });
        OnRewardedVideoAdClosed();
    });
    OnRewardedVideoAdOpened();
    OnRewardedVideoAdStarted();
    // The counter is raised before use, so the first auction is "1".
    OnImpressionSuccess(Share(AdImpressionData{.AuctionId = std::to_string(++_impressionCount),
                                               .AdUnit = std::string(REWARDED_VIDEO),
                                               .Country = DeviceInfo::RegionName(),
                                               .SegmentName = std::string(SEGMENT),
                                               .Placement = placement,
                                               .AdNetwork = "house",
                                               .Precision = "UNK"}));
}

// Requests made while one is pending are folded into it and share a single answer.
void AdNetwork::LoadInterstitial() {
    if (std::exchange(_isInterstitialLoading, true))
        return;
    App().Post(Callback(this, [this] {
        // Cleared before the events, so that a handler may ask for the next load at once. Fill is
        // judged here, at the time of the answer: a network lost since the request makes the load
        // fail.
        _isInterstitialLoading = false;
        _isInterstitialReady = _servesInterstitial && HasFill();
        if (_isInterstitialReady)
            OnInterstitialAdReady();
        else
            OnInterstitialAdLoadFailed(NoAdError());
    }));
}

void AdNetwork::ShowInterstitial() {
    if (!IsInterstitialReady())
        return App().Post(Callback(this, [this] { OnInterstitialAdShowFailed(NoAdError()); }));
    _isShowing = true;
    // One load pays for one showing. The ad is used up even if its screen then fails to open.
    _isInterstitialReady = false;
    App().Post(Callback(this, &AdNetwork::OpenInterstitial));
}

void AdNetwork::OpenInterstitial() {
    const Ref<AdScreen> screen = OpenScreen(false, OnInterstitialAdShowFailed);
    if (!screen)
        return;
    screen->OnClicked.Add(this, [this] { OnInterstitialAdClicked(); });
    screen->OnClosed.Add(this, [this] { OnInterstitialAdClosed(); });
    OnInterstitialAdOpened();
    OnInterstitialAdShowSucceeded();
}

// Shared by both kinds of ad. A missing screen, whether the condition forbade it or the template
// gave none, takes the same way out.
Ref<AdScreen> AdNetwork::OpenScreen(bool isRewarded, const Event<AdError>& onFailed) {
    Ref<AdScreen> screen;
    if (Condition != AdCondition::FailsToShow)
        Guarded([&] { screen = Instantiate<AdScreen>(SCREEN_TEMPLATE, App().Scene().Root()); });
    if (!screen) {
        // Cleared before the event, so that a handler of the failure can already request another
        // ad.
        _isShowing = false;
        onFailed({2, "The ad could not be played"});
        return {};
    }
    App().Scene().KeepOnLoad(screen->Node());
    screen->OnClosed.Add(this, [this] { _isShowing = false; });
    // The callers add their handlers after this returns. That is in time for `OnEnded`, since the
    // countdown waits for at least one frame before it ends.
    screen->Play(isRewarded);
    return screen;
}

} // namespace vantrel
