/*
 * Lets the player end the wait for a new heap, by an ad or by a free claim, while showing the time
 * that is left. The drop timer drives it: each tick refreshes the text and the ad area, and its
 * stop closes the popup. The buttons only ask the mini-game manager to skip and do not hide the
 * popup themselves.
 */
#include "minigame/popups/SkipTimerPopup.h"

#include "engine/render/Text.h"
#include "framework/widgets/ZButton.h"
#include "minigame/MiniGameManager.h"
#include "minigame/clawmachine/MiniGameClawMachineTimerManager.h"
#include "minigame/popups/MiniGameAdArea.h"
#include "monetization/ads/AdManager.h"
#include "monetization/removeads/RemoveAdsManager.h"
#include "shell/AudioManager.h"
#include "shell/ManagerContainer.h"

namespace vantrel {
namespace {

// Used both for the state of the ad area and for the count sent on hide, so that the two speak of
// the same placement.
constexpr AdPlacementName PLACEMENT = AdPlacementName::MINI_GAME_PRIZE_RESET_AD;

} // namespace

REGISTER_COMPONENT(SkipTimerPopup);

void SkipTimerPopup::Bind(Binder& scene) {
    scene("BtnHide", _btnHide)("BtnWatchAd", _btnWatchAd)("BtnClaim", _btnClaim);
    scene("TxtTimeLeft", _txtTimeLeft)("AdArea", _adArea);
}

void SkipTimerPopup::OnShow() {
    AddEvents();
    Refresh();
}

// Runs on show, on each tick of the drop timer and when the remove-ads data changes, so a change
// in ad state shows while the popup is open.
void SkipTimerPopup::OnRefresh() {
    _txtTimeLeft->SetText(Data().TimeLeftText());
    _btnWatchAd->SetText(Managers().RemoveAds->IsActive() ? "CLAIM" : "WATCH AD");
    _adArea->ShowStateOf(PLACEMENT);
}

void SkipTimerPopup::OnHide() {
    // Asked on every hide, whatever caused it; the ad manager decides whether the request goes
    // out.
    if (Managers().Ad->AllowRequestCommand_IncreaseAdCount())
        Managers().Ad->RequestCommand_IncreaseAdCount(PLACEMENT);
    RemoveEvents();
}

void SkipTimerPopup::OnAddEvents() {
    _btnHide->AddOnClickListener(this, [this] {
        Managers().Audio->PlayCloseButtonAudio();
        Hide();
    });
    _btnWatchAd->AddOnClickListener(this, [this] {
        Managers().Audio->PlayCommonButtonAudio();
        // The popup can still be open when the countdown has reached its end, and then there is
        // nothing left to skip. The click makes its sound but starts no ad.
        if (HasTimeLeft())
            Managers().MiniGame->SkipPrizeTimerWith_Ad();
    });
    _btnClaim->AddOnClickListener(this, [this] {
        Managers().Audio->PlayCommonButtonAudio();
        if (HasTimeLeft())
            Managers().MiniGame->SkipPrizeTimer();
    });
    Managers().RemoveAds->OnRemoveAdsUserDataUpdatedEvent.Add(this, &SkipTimerPopup::Refresh);
    ClawMachineTimers().OnClawMachineTimerDropTickEvent.Add(this, &SkipTimerPopup::Refresh);
    // Covers a countdown that runs out as well as one that is stopped early.
    ClawMachineTimers().OnClawMachineTimerDropStopEvent.Add(this, &SkipTimerPopup::Hide);
}

// The timer events belong to a manager that outlives the popup, so without this a hidden popup
// would go on refreshing with each tick.
void SkipTimerPopup::OnRemoveEvents() {
    for (const Ref<ZButton>& button : {_btnHide, _btnWatchAd, _btnClaim})
        button->RemoveOnClickListener();
    Managers().RemoveAds->OnRemoveAdsUserDataUpdatedEvent.RemoveAll(this);
    ClawMachineTimers().OnClawMachineTimerDropTickEvent.RemoveAll(this);
    ClawMachineTimers().OnClawMachineTimerDropStopEvent.RemoveAll(this);
}

} // namespace vantrel
