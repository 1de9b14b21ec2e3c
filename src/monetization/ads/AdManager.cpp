/*
 * Runs rewarded videos and interstitials from the request to the callback. A rewarded request is
 * refused, granted at once in ad-free mode, or shown; the service's events then lead to
 * GrantReward and FinishRewardedAd. An interstitial waits out a delay before it shows and ends in
 * FinishInterstitialAd, whether it was closed or failed. Both kinds share _onAdShowing and the
 * muted volume, which LeaveAd resets. Daily counters are held in the repository and asked for
 * again once the last reward lies on an earlier UTC day.
 */
#include "monetization/ads/AdManager.h"

#include "backend/PlayFabDataStore.h"
#include "backend/ServiceContainer.h"
#include "backend/commands/AdCommands.h"
#include "backend/protocol/PlayFabCommandManager.h"
#include "data/RepositoryManager.h"
#include "data/ads/RemoveAdsRepository.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Text.h"
#include "engine/scene/Binder.h"
#include "framework/log/ZEventExtension.h"
#include "framework/log/ZLog.h"
#include "framework/timer/ZTimer.h"
#include "monetization/ads/AdAnalytics.h"
#include "platform/backend/BackendClient.h"
#include "services/ads/AdService.h"
#include "tutorial/TutorialHelper.h"

namespace vantrel {
namespace {

constexpr float REWARDED_TIMER_LAP_SECONDS = 600;
constexpr float INTERSTITIAL_LOAD_SECONDS = 30;
constexpr float INTERSTITIAL_COOL_DOWN_SECONDS = 90;
constexpr std::string_view MUTED_VOLUME = "MasterVolume";
constexpr float SILENCE_DECIBELS = -80;

template <class... Arguments>
void Log(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    ZLog::Log(fmt::format(format, std::forward<Arguments>(arguments)...), ZLogName::AdManager);
}

/// Ads need a network, but no login.
bool IsOnline() {
    return App().Provided<BackendClient>().IsReachable();
}

bool IsAdFree() {
    return Repositories().RemoveAds->IsRemoveAdsActive();
}

// Ad-free mode can be active without being durable. The daily limits still hold then; only the
// durable kind lifts them.
bool IsAdFreeForGood() {
    return Repositories().RemoveAds->IsRemoveAdsDurable();
}

// Counts from zero: 1 January gives 0 and 1 February gives 31. The start of the year takes the
// date's own Kind, so both ends of the subtraction are on the same clock.
int DayOfYear(DateTime date) {
    return (date - DateTime::FromCalendar(date.Year(), 1, 1, 0, 0, 0, date.Kind)).Days();
}

// The callback is emptied before it runs, so it may start another ad and store a new callback
// without losing it. A second call, or an empty callback, does nothing.
void RunOnce(Action& callback) {
    if (const Action action = std::exchange(callback, {}))
        action();
}

// Permission is asked for NAVIGATION_ADS whatever placement the loaded ad is later shown for.
void LoadInterstitialAd() {
    AdService& service = *Services().Ad;
    if (service.AllowLoadInterstitialAd(ToString(AdPlacementName::NAVIGATION_ADS)))
        service.LoadInterstitialAd();
}

// The response is only tested for null here. What gets saved is what the repository holds at this
// moment.
void SaveCounters(std::string_view handler, const Shared<PFCommand_GetAdPlacementDataResponseData>& data) {
    Log("AdManager: {}", handler);
    if (data)
        Repositories().Ad->Save();
    else
        ZLog::Error(fmt::format("AdManager: {}: command.Response.Data is NULL!", handler), ZLogName::AdManager);
}

} // namespace

REGISTER_COMPONENT(AdManager);

void AdManager::OnBegin() {
    // The timers are made once and kept over later rounds of OnEnd and OnBegin. They must exist
    // before AddEvents, which subscribes to them.
    if (!_timerRewardedAd) {
        _timerRewardedAd = Shared(std::make_shared<ZTimer>("RewardedAdTimer"));
        _timerInterstitialAd = Shared(std::make_shared<ZTimer>("InterstitialAdTimer"));
    }
    // Done before the timers start, so that an OnStart raised by StartTimer already finds its
    // listener and loads an interstitial.
    AddEvents();
    _timerRewardedAd->StartTimer(1, REWARDED_TIMER_LAP_SECONDS, true);
    _timerInterstitialAd->StartTimer(INTERSTITIAL_LOAD_SECONDS, INTERSTITIAL_COOL_DOWN_SECONDS, true);
}

void AdManager::OnEnd() {
    RemoveEvents();
    // What would have cleared these is no longer heard.
    _waitingResponseRewardedUpdateDataRequest = false;
    // Clears the ad's state and gives the volume back but runs no waiting callback. An
    // interstitial still in its delay finds _onAdShowing false and does not show.
    LeaveAd();
}

void AdManager::Update() {
    // Before the first OnBegin there are no timers. They are made together, so testing one is
    // enough.
    if (!_timerRewardedAd)
        return;
    _timerRewardedAd->Update(App().DeltaTime());
    _timerInterstitialAd->Update(App().DeltaTime());
}

void AdManager::OnApplicationPause(bool paused) {
    Services().Ad->OnAppPause(paused);
}

void AdManager::AddEvents() {
    using Counters = Shared<PFCommand_GetAdPlacementDataResponseData>;
    // Success and failure must both clear the waiting flag. If it stayed set,
    // RequestCommand_GetAdPlacementData would turn away later requests.
    Command<PFCommand_GetAdPlacementData>().Subscribe(
        this,
        [this](const Counters& data) {
            _waitingResponseRewardedUpdateDataRequest = false;
            SaveCounters("OnGetAdPlacementDataRequestSuccess", data);
        },
        [this] {
            _waitingResponseRewardedUpdateDataRequest = false;
            Log("AdManager: OnGetAdPlacementDataRequestFail");
        });
    Command<PFCommand_IncreaseAdCount>().Subscribe(
        this, [](const Counters& data) { SaveCounters("OnIncreaseAdCountRequestSuccess", data); },
        [] { Log("AdManager: OnIncreaseAdCountRequestFail"); });
    Command<PFCommand_ClaimAdWithHC>().Subscribe(this, &AdManager::OnRequestSuccess_ClaimAdWithHC,
                                                 [this] { ZEventExtension::Raise(OnClaimAdWithHCFailedEvent, this); });

    AdService& service = *Services().Ad;
    service.OnRewardedVideoSuccessEvent.Add(this, &AdManager::OnRewardedVideoSuccess);
    service.OnRewardedVideoImpressionSuccessEvent.Add(this, &AdManager::OnRewardedVideoImpressionSuccess);
    service.OnRewardedVideoOpenedEvent.Add(this, &AdManager::OnAdOpened);
    service.OnRewardedVideoClosedEvent.Add(this, &AdManager::OnRewardedVideoClosed);
    service.OnRewardedVideoFailedEvent.Add(this, &AdManager::FinishRewardedAd);
    service.OnRewardedVideoStateChangedEvent.Add(this, &AdManager::OnRewardedVideoStateChanged);
    service.OnRewardedVideoClickedEvent.Add(this, &AdManager::OnRewardedVideoClicked);
    _timerRewardedAd->OnTick.Add(this, &AdManager::OnRewardedAdTimerTick);

    service.OnInterstitialAdShowSuccessEvent.Add(this, &AdManager::OnInterstitialAdShown);
    service.OnInterstitialAdShowFailEvent.Add(this, &AdManager::FinishInterstitialAd);
    service.OnInterstitialAdClickedEvent.Add(this, [] { Log("OnInterstitialAdClicked"); });
    service.OnInterstitialAdOpenedEvent.Add(this, &AdManager::OnAdOpened);
    service.OnInterstitialAdClosedEvent.Add(this, &AdManager::FinishInterstitialAd);
    _timerInterstitialAd->OnStart.Add(this, [] { LoadInterstitialAd(); });
    _timerInterstitialAd->OnTick.Add(this, [] { LoadInterstitialAd(); });
    // Ends the cool-down that ShowInterstitialAd begins.
    _timerInterstitialAd->OnRestart.Add(this, [this] { _allowInterstitialAdDuration = true; });
}

void AdManager::RemoveEvents() {
    Command<PFCommand_GetAdPlacementData>().Unsubscribe(this);
    Command<PFCommand_IncreaseAdCount>().Unsubscribe(this);
    Command<PFCommand_ClaimAdWithHC>().Unsubscribe(this);

    AdService& service = *Services().Ad;
    // Must match the subscriptions in AddEvents. An event missing here would be handled twice
    // after the next OnBegin.
    for (EventBase* event : std::initializer_list<EventBase*>{
             &service.OnRewardedVideoSuccessEvent, &service.OnRewardedVideoImpressionSuccessEvent,
             &service.OnRewardedVideoOpenedEvent, &service.OnRewardedVideoClosedEvent,
             &service.OnRewardedVideoFailedEvent, &service.OnRewardedVideoStateChangedEvent,
             &service.OnRewardedVideoClickedEvent, &service.OnInterstitialAdShowSuccessEvent,
             &service.OnInterstitialAdShowFailEvent, &service.OnInterstitialAdClickedEvent,
             &service.OnInterstitialAdOpenedEvent, &service.OnInterstitialAdClosedEvent, &_timerRewardedAd->OnTick,
             &_timerInterstitialAd->OnStart, &_timerInterstitialAd->OnTick, &_timerInterstitialAd->OnRestart})
        event->RemoveAll(this);
}

// The order decides. Durable ad-free mode comes before the limit, but the merely active kind comes
// after it, so a used-up placement then gives DisableForAdCount. Offline the answer is never
// AdsFree, as AllowClaimReward would refuse the claim. The call may also send a request for new
// counters, without waiting for the reply.
AdVisibilityState AdManager::GetAdVisibilityState(AdPlacementName placement) {
    UpdateAdPlacementData();
    if (IsOnline() && IsAdFreeForGood())
        return AdVisibilityState::AdsFree;
    if (!AllowAdCount(placement))
        return AdVisibilityState::DisableForAdCount;
    if (IsOnline() && IsAdFree())
        return AdVisibilityState::AdsFree;
    return IsRewardedAdAvailable(placement) ? AdVisibilityState::Enable : AdVisibilityState::DisableForNotAvailable;
}

bool AdManager::IsRewardedAdAvailable(AdPlacementName placement) const {
    return IsOnline() && Services().Ad->AllowShowRewardedVideo(ToString(placement));
}

void AdManager::ShowRewardedAd(AdPlacementName placement, Action onSuccess, Action onClosed) {
    // The ad on screen keeps its own callbacks.
    if (_onAdShowing)
        return RunOnce(onClosed);

    _adActivationState = AdActivationState::Enabled;
    // Stored before the checks below, since the early ways out already run one of them.
    _onRewardedAdSuccess = std::move(onSuccess);
    _onRewardedAdClosed = std::move(onClosed);
    UpdateAdPlacementData();
    if (IsAdFree())
        return ClaimReward(placement);
    if (!IsRewardedAdAvailable(placement))
        return FinishRewardedAd();

    // All set before the service is called, because its event handlers read the placement and the
    // impression flag, and may run during the call.
    _currentAdPlacementName = placement;
    _onAdShowing = true;
    _onImpressionDataSent = false;
    AdAnalytics::SendStarted(placement);
    if (!Services().Ad->ShowRewardedVideo(ToString(placement)))
        FinishRewardedAd();
}

// Just one callback runs on this path: success when the reward is granted, closed when it is
// refused. A video watched to its end and then closed runs both.
void AdManager::ClaimReward(AdPlacementName placement) {
    if (AllowClaimReward(placement))
        GrantReward(placement);
    else
        FinishRewardedAd();
}

bool AdManager::AllowClaimReward(AdPlacementName placement) const {
    if (!IsOnline()) {
        Log("AdManager: AllowClaimReward: Return -> No Connection!");
        return false;
    }
    // Durable ad-free mode passes whatever the count is; otherwise the placement must have claims
    // left.
    if (!IsAdFreeForGood() && !AllowAdCount(placement)) {
        Log("AdManager: ClaimReward: Return AllowAdCount: {} && is not durable!", placement);
        return false;
    }
    Log("AdManager: ClaimReward: Success:\nAllowAdCount: {}: {}\nDurable: {}!", placement, GetAdCount(placement),
        ToString(IsAdFreeForGood()));
    return true;
}

// The counter and the time are saved before the callback runs, so the callback already sees the
// new count. A placement without a record has nothing to count but still gives its reward. The
// time also tells UpdateAdPlacementData that today's counters are in use.
void AdManager::GrantReward(AdPlacementName placement) {
    AdRepository& ads = *Repositories().Ad;
    if (const Shared<AdDbo> ad = ads.GetAdDbo(placement))
        ++ad->Counter;
    ads.DboCollection().LastSuccessWatchTime = DateTime::UtcNow();
    ads.Save();
    _adActivationState = AdActivationState::Disabled;
    RunOnce(_onRewardedAdSuccess);
}

void AdManager::OnRewardedVideoStateChanged(const AdServiceRewardedVideoStateChangedEventArgs& e) const {
    OnRewardedAdStateChangedEvent({e.Available});
}

void AdManager::OnRewardedVideoSuccess() {
    // If the network's full impression has already been sent, a basic one would report the same
    // video twice.
    if (!_onImpressionDataSent)
        AdAnalytics::SendImpressionBasic(_currentAdPlacementName);
    GrantReward(_currentAdPlacementName);
}

void AdManager::OnRewardedVideoClosed() {
    AdAnalytics::SendClosed(_currentAdPlacementName);
    FinishRewardedAd();
}

void AdManager::OnRewardedVideoImpressionSuccess(const AdServiceRewardedVideoImpressionSuccessEventArgs& e) {
    // Missing data leaves the flag unset, so OnRewardedVideoSuccess still sends the basic
    // impression.
    if (!e.Data)
        return ZLog::Error("Impression Data NULL!", ZLogName::AdManager);
    AdAnalytics::SendImpressionFull(*e.Data);
    _onImpressionDataSent = true;
}

void AdManager::OnRewardedVideoClicked() const {
    Log("OnRewardedVideoAdClicked: (Placement: {})", _currentAdPlacementName);
    AdAnalytics::SendClick(_currentAdPlacementName);
}

// LeaveAd comes first, so the callback runs with the sound back and may start another ad; with
// _onAdShowing still set, ShowRewardedAd would turn it away. The success callback stays stored, so
// a success reported after the close still runs it.
void AdManager::FinishRewardedAd() {
    LeaveAd();
    RunOnce(_onRewardedAdClosed);
}

void AdManager::OnRewardedAdTimerTick() {
    const DateTime now = DateTime::UtcNow();
    // Counts down to 23:59:59 UTC: at 22:00:00 it gives 1:59:59. In the day's last second the
    // difference falls below zero and is held at zero.
    _remainingTime = std::max(now.Date().AddDays(1).AddSeconds(-1) - now, TimeSpan());
    OnAdCountTimerTick();
}

void AdManager::UpdateAdPlacementData() {
    if (IsAdFreeForGood())
        return Log("AdManager: AllowUpdateAdPlacementData: Return -> RemoveAdsDurable: True");
    const DateTime last = Repositories().Ad->DboCollection().LastSuccessWatchTime;
    const DateTime now = DateTime::UtcNow();
    // The day alone is not enough, as it starts again each year. From 31 December to 1 January it
    // falls to 0, and only the year shows that a new day has come.
    if (last.Year() < now.Year() || DayOfYear(last) < DayOfYear(now))
        RequestCommand_GetAdPlacementData();
}

void AdManager::RequestCommand_GetAdPlacementData() {
    Log("AdManager: RequestCommand_GetAdPlacementData");
    // Tests and sets the flag in one step, so that repeated calls, such as those from
    // GetAdVisibilityState, keep a single request under way.
    if (std::exchange(_waitingResponseRewardedUpdateDataRequest, true))
        return Log("AdManager: RequestCommand_GetAdPlacementData (_onRewardedUpdateDataRequestSent: True - Return)");
    Command<PFCommand_GetAdPlacementData>().Request(AdPlacementDataRequestData::FromRepository(), true);
}

// A placement without a record counts as 0 here, and its limit in GetMaxAdCount is 0 too.
int AdManager::GetAdCount(AdPlacementName placement) const {
    const Shared<AdDbo> ad = Repositories().Ad->GetAdDbo(placement);
    return ad ? ad->Counter : 0;
}

int AdManager::GetMaxAdCount(AdPlacementName placement) const {
    const Shared<AdDbo> ad = Repositories().Ad->GetAdDbo(placement);
    return ad ? ad->MaxLimit : 0;
}

bool AdManager::AllowRequestCommand_IncreaseAdCount() const {
    if (IsAdFreeForGood())
        Log("AdManager: AllowRequestCommand_IncreaseAdCount: Return -> RemoveAdsDurable: True");
    return !IsAdFreeForGood();
}

// Does not ask AllowRequestCommand_IncreaseAdCount itself. It sends the local counter, which
// GrantReward has already raised when the success callback runs.
void AdManager::RequestCommand_IncreaseAdCount(AdPlacementName placement) {
    Log("AdManager: RequestCommand_IncreaseAdCount");
    Command<PFCommand_IncreaseAdCount>().Request({ToString(placement), GetAdCount(placement)}, true);
}

void AdManager::RequestCommand_ClaimAdWithHC(AdPlacementName placement) {
    Log("AdManager.RequestCommand_ClaimAdWithHC");
    Command<PFCommand_ClaimAdWithHC>().Request({placement});
}

// Three outcomes: no data counts as a failed request, IsSuccess confirms the claim, and anything
// else is reported as too little HC. The last two pass on the total that came with the reply.
void AdManager::OnRequestSuccess_ClaimAdWithHC(const Shared<PFCommand_ClaimAdWithHCResponseData>& data) {
    if (!data) {
        ZLog::Error("AdManager: OnRequestSuccess_ClaimAdWithHC: command.Response.Data is NULL!", ZLogName::AdManager);
        ZEventExtension::Raise(OnClaimAdWithHCFailedEvent, this);
    } else if (data->IsSuccess) {
        ZEventExtension::Raise(OnClaimAdWithHCSuccessEvent, this, {data->TotalHCAmount});
    } else {
        Log("AdManager: OnRequestSuccess_ClaimAdWithHC: command.Response.Data.IsSuccess is not Success! ");
        ZEventExtension::Raise(OnClaimAdWithHCNotEnoughHCEvent, this, {data->TotalHCAmount});
    }
}

bool AdManager::AllowShowInterstitialAd(AdPlacementName placement) const {
    const auto refuse = [placement](std::string_view reason) {
        Log("AllowShowInterstitialAd: RETURN -> {} (Placement: {})", reason, placement);
        return false;
    };
    if (!PlayFabHelper::PlayFabTagCheck(PlayFabPlayerTag::ShowInterstitialAd))
        return refuse("PlayFabTagCheck");
    if (TutorialHelper::IsTutorialActive())
        return refuse("TutorialHelper.IsTutorialActive()");
    if (IsAdFree())
        return refuse("RemoveAds Active");
    // refuse returns false, so the right side only adds the log line and does not change the
    // answer.
    return IsInterstitialAdAvailable(placement) || refuse("IsInterstitialAdAvailable");
}

bool AdManager::IsInterstitialAdAvailable(AdPlacementName placement) const {
    if (!IsOnline())
        return false;
    if (!_allowInterstitialAdDuration) {
        Log("IsInterstitialAdAvailable: RETURN -> AllowInterstitialAdDuration");
        return false;
    }
    return Services().Ad->AllowShowInterstitialAd(ToString(placement));
}

// Checks nothing itself: the caller asks AllowShowInterstitialAd first, as AdHelper does.
void AdManager::ShowInterstitialAd(AdPlacementName placement, Action onCompleted, float showWaitTime) {
    _timerInterstitialAd->RestartTimer(false);
    // Set after the timer's restart. The other way round, an OnRestart raised within that call
    // would end the cool-down as it began.
    _allowInterstitialAdDuration = false;
    _onInterstitialAdCompleted = std::move(onCompleted);
    _adActivationState = AdActivationState::Enabled;
    // Set already for the delay, so that no rewarded video can start in the meantime and the
    // routine can tell whether the ad was called off.
    _onAdShowing = true;
    StartRoutine(ShowInterstitialAdAfter(placement, showWaitTime));
}

Routine AdManager::ShowInterstitialAdAfter(AdPlacementName placement, float seconds) {
    co_await Seconds(seconds);
    if (_onAdShowing && !Services().Ad->ShowInterstitialAd(ToString(placement)))
        FinishInterstitialAd();
}

void AdManager::OnInterstitialAdShown() {
    _adActivationState = AdActivationState::Disabled;
    // This ad is used up once shown, so the next one is requested right away.
    LoadInterstitialAd();
}

// Reached on a close and on a failure alike, so the action held back for the ad goes ahead either
// way, and only once.
void AdManager::FinishInterstitialAd() {
    LeaveAd();
    RunOnce(_onInterstitialAdCompleted);
}

// May run again before LeaveAd. Only the first call keeps the volume: with -6 before the ad, a
// second reading would store -80, and LeaveAd would bring back silence.
void AdManager::OnAdOpened() {
    _onAdShowing = true;
    // The player's own switches are left alone: they are saved, and would stay off if the game ended during the ad.
    if (!_volumeBeforeAd)
        _volumeBeforeAd = Mixer::Instance().GetFloat(MUTED_VOLUME);
    Mixer::Instance().SetFloat(MUTED_VOLUME, SILENCE_DECIBELS);
}

void AdManager::LeaveAd() {
    _onAdShowing = false;
    _adActivationState = AdActivationState::Disabled;
    // An ad that never opened stored no volume, so the mixer is left alone. Taking the value out
    // also keeps a second LeaveAd from setting an old volume.
    if (const std::optional<float> volume = std::exchange(_volumeBeforeAd, std::nullopt))
        Mixer::Instance().SetFloat(MUTED_VOLUME, *volume);
}

} // namespace vantrel
