/*
 * Lets the player earn soft currency by watching an ad, or at once when ads have been removed. A
 * click first asks the backend for the reward; its success event then starts the ad or pays
 * directly, and the payment also counts the ad. Refresh is the one way back to a consistent look:
 * it picks the button to show, writes the label and starts the countdown if a cool-down runs. The
 * timer has to exist before the events are added and until they are removed.
 */
#include "monetization/store/menu/StoreFreeGiftView.h"

#include "data/Config.h"
#include "data/RepositoryManager.h"
#include "data/reward/RewardRepository.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/idle/IdleCashManager.h"
#include "economy/rewards/RewardManager.h"
#include "engine/core/Application.h"
#include "engine/render/Text.h"
#include "engine/scene/Binder.h"
#include "framework/timer/TimerContainer.h"
#include "framework/util/ZTimeUtil.h"
#include "framework/widgets/ZButton.h"
#include "monetization/ads/AdManager.h"
#include "monetization/removeads/RemoveAdsManager.h"
#include "platform/backend/BackendClient.h"
#include "services/analytics/AnalyticService.h"
#include "shell/AudioManager.h"
#include "shell/ManagerContainer.h"

namespace vantrel {

REGISTER_COMPONENT(StoreFreeGiftView);

using enum AdVisibilityState;

namespace {

constexpr AdPlacementName PLACEMENT = AdPlacementName::STORE_FREE_SECTORCASH_AD;
constexpr double REWARD_SECONDS = 600;
constexpr double TIMER_LAP_SECONDS = 60;

/// Nothing when there is no cool-down, or it is over.
std::optional<double> SecondsLeft() {
    // Read afresh on each call, so the countdown follows the stored end date and does not drift
    // with the timer's ticks.
    const Shared<WatchAdForRewardData> coolDown = Repositories().Reward->GetWatchAdForRewardData(PLACEMENT);
    if (!coolDown || DateTime::UtcNow() > coolDown->EndDate)
        return {};
    return (coolDown->EndDate - DateTime::UtcNow()).TotalSeconds();
}

} // namespace

void StoreFreeGiftView::Bind(Binder& scene) {
    scene("BtnWatchGift", _buttons[Enable])("BtnClaimGift", _buttons[AdsFree]);
    scene("BtnGiftNotAvailable", _buttons[DisableForNotAvailable])("BtnGiftWait", _buttons[DisableForAdCount]);
    scene("BtnGiftWait/Label", _txtRemainingTime)("LoadingIcon", _loadingIcon);
}

void StoreFreeGiftView::OnBegin() {
    // Comes first because AddEvents subscribes to the timer and OnRefresh does nothing without
    // one.
    _timer = TimerContainer::Instance().CreateTimer("StoreMenuController");
    AddEvents();
    Refresh();
}

void StoreFreeGiftView::OnEnd() {
    // RemoveEvents still uses the timer, so the timer is emptied only afterwards. From then on
    // OnRefresh returns early.
    RemoveEvents();
    std::exchange(_timer, nullptr)->StopTimer(true);
}

void StoreFreeGiftView::OnRefresh() {
    if (!_timer)
        return;
    RewardedAdSetState(Managers().Ad->GetAdVisibilityState(PLACEMENT));
    // Without a cool-down, only the daily limit makes the player wait.
    _txtRemainingTime->SetText("TOMORROW");
    // Has to come last: during a cool-down it replaces both the button and the label set above.
    RewardedAdTimerStart();
}

void StoreFreeGiftView::OnAddEvents() {
    for (const AdVisibilityState state : {Enable, AdsFree})
        _buttons[state]->AddOnClickListener(this, &StoreFreeGiftView::RewardedAdShowRequest);
    // The buttons that offer no gift stay clickable, and a click on them checks the state again.
    for (const AdVisibilityState state : {DisableForNotAvailable, DisableForAdCount})
        _buttons[state]->AddOnClickListener(this, &StoreFreeGiftView::OnRefresh);
    Managers().Reward->OnGiveWatchAdRewardRequestSuccessEvent.Add(this, &StoreFreeGiftView::OnRequestSuccess);
    // A failed request takes the loading icon away and makes the buttons usable again through the
    // refresh.
    Managers().Reward->OnGiveWatchAdRewardRequestFailedEvent.Add(this, &StoreFreeGiftView::OnRefresh);
    _timer->OnTick.Add(this, &StoreFreeGiftView::OnTimerTick);
}

void StoreFreeGiftView::OnRemoveEvents() {
    for (const auto& [state, button] : _buttons)
        button->RemoveOnClickListener();
    Managers().Reward->OnGiveWatchAdRewardRequestSuccessEvent.RemoveAll(this);
    Managers().Reward->OnGiveWatchAdRewardRequestFailedEvent.RemoveAll(this);
    _timer->OnTick.RemoveAll(this);
}

void StoreFreeGiftView::RewardedAdSetState(AdVisibilityState shown) {
    _loadingIcon->SetActive(false);
    for (const auto& [state, button] : _buttons) {
        // Undoes the lock that RewardedAdShowRequest puts on the two gift buttons.
        button->SetInteractible(true);
        button->Node().SetActive(state == shown);
    }
}

void StoreFreeGiftView::RewardedAdTimerStart() {
    if (!SecondsLeft())
        return;
    _timer->StartTimer(Config::TIMER_DEFAULT_INTERVAL, TIMER_LAP_SECONDS, true);
    RewardedAdSetState(App().Provided<BackendClient>().IsReachable() ? DisableForAdCount : DisableForNotAvailable);
    // Writes the label at once instead of leaving "TOMORROW" until the first tick.
    OnTimerTick();
}

void StoreFreeGiftView::OnTimerTick() {
    if (const std::optional<double> seconds = SecondsLeft()) {
        // With 0.4 seconds left the label reads "0s"; from 1 second on it is formatted as a time.
        _txtRemainingTime->SetText(*seconds < 1 ? "0s" : ZTimeUtil::Format(*seconds, ZTimeFormatStyle::HH_MM_SS));
    } else {
        _timer->StopTimer(true);
        // The cool-down is over, so this refresh finds no seconds left, does not start the timer
        // again and shows the state given by the ad manager.
        Refresh();
    }
}

void StoreFreeGiftView::RewardedAdShowRequest() {
    Managers().Audio->PlayCommonButtonAudio();
    _loadingIcon->SetActive(true);
    // Both buttons are locked until the next refresh, so one click cannot turn into two requests.
    _buttons[Enable]->SetInteractible(false);
    _buttons[AdsFree]->SetInteractible(false);
    Managers().Reward->RequestCommand_GiveWatchAdReward(PLACEMENT);
}

void StoreFreeGiftView::OnRequestSuccess() {
    if (Managers().RemoveAds->IsActive()) {
        RewardedAdGiveReward();
        return;
    }
    // Cleared before each ad, or a reward from an earlier one would make an abandoned ad look
    // watched.
    _wasWatched = false;
    Managers().Ad->ShowRewardedAd(PLACEMENT, Callback(this, &StoreFreeGiftView::RewardedAdGiveReward),
                                  Callback(this, &StoreFreeGiftView::OnRewardedAdClosed));
    Analytics().Firebase->StoreWatchAdStartSectorCash();
    Refresh();
}

void StoreFreeGiftView::RewardedAdGiveReward() {
    _wasWatched = true;
    // An earning rate of 5, for example, pays 5 * 600 = 3000.
    const double amount = Managers().IdleCash->GetEarningRate(false) * REWARD_SECONDS;
    Managers().Currency->IncreaseSoftCurrency(amount, true);
    if (Managers().Ad->AllowRequestCommand_IncreaseAdCount())
        Managers().Ad->RequestCommand_IncreaseAdCount(PLACEMENT);
    Analytics().Firebase->StoreWatchAdCompleteSectorCash({.SectorCashEarn = amount});
    Refresh();
}

void StoreFreeGiftView::OnRewardedAdClosed() {
    Refresh();
    // Relies on the reward callback having run before the ad closes; only then does a finished ad
    // escape being logged as not completed.
    if (!_wasWatched)
        Analytics().Firebase->StoreWatchAdNonCompleteSectorCash();
}

} // namespace vantrel
