/*
 * Passes the stick and the grab button on as events, and draws the ticket data as a count, a bar
 * and a refill panel. Each refresh redraws all three from the shared TicketData. A click on the
 * refill button blocks it and hands over to the mini-game manager; OnRewardedVideoSuccess or
 * OnRewardedVideoFailed must follow to free it again.
 */
#include "minigame/ui/ControlPanelUI.h"

#include "engine/animation/Animator.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "framework/util/ZTimeUtil.h"
#include "minigame/MiniGameManager.h"
#include "minigame/ui/BarFill.h"
#include "monetization/ads/AdManager.h"
#include "services/analytics/AnalyticService.h"
#include "shell/AudioManager.h"
#include "shell/ManagerContainer.h"
#include "ui/PopupManager.h"

namespace vantrel {

REGISTER_COMPONENT(ControlPanelMarkerAnimView);
REGISTER_COMPONENT(ControlPanelUI);

void ControlPanelMarkerAnimView::Bind(Binder& scene) {
    scene(".", _animator);
}

void ControlPanelMarkerAnimView::PlayLoop() {
    _animator->SetBool("Loop", true);
}

void ControlPanelUI::Bind(Binder& scene) {
    scene("Joystick", _joystick)("BtnCollect", _btnCollect)("BtnRefillClaws", _btnRefillClaws);
    scene("TxtRemainingTicket", _txtRemainingTicket)("TxtExtraTicket", _txtExtraTicket);
    scene("ImgTicketProgress", _imgTicketProgress)("RefillPanel", _refillPanel);
    scene("StateFreeClaws", _stateFreeClaws)("LoadingAnimIcon", _loadingAnimIcon);
    scene("BtnRefillClaws/AdLook", _adLook)("BtnRefillClaws/ClaimLook", _claimLook);
    scene("JoystickMarker", _joyStickMarkerAnimView)("CollectMarker", _collectButtonMarkerAnimView);
}

void ControlPanelUI::OnShow() {
    _btnCollect->OnClick.Add(this, &ControlPanelUI::OnCollect);
    _btnRefillClaws->OnClick.Add(this, &ControlPanelUI::OnWatchAd);
    // These events come for other popups too; TrackRefillPopup picks out the refill popup by its
    // name.
    Managers().Popup->OnShowPopupEvent.Add(this, [this](const auto& e) { TrackRefillPopup(e, true); });
    Managers().Popup->OnHidePopupEvent.Add(this, [this](const auto& e) { TrackRefillPopup(e, false); });

    for (const auto& marker : {_joyStickMarkerAnimView, _collectButtonMarkerAnimView}) {
        if (Data().IsFirstPlay) {
            marker->Show();
            marker->PlayLoop();
        } else {
            marker->Hide();
        }
    }
    // Set at once, because FillBar starts from the present FillAmount and would otherwise run from
    // whatever the bar held before.
    _imgTicketProgress->FillAmount = TicketShare();
}

void ControlPanelUI::OnHide() {
    _btnCollect->OnClick.RemoveAll(this);
    _btnRefillClaws->OnClick.RemoveAll(this);
    Managers().Popup->OnShowPopupEvent.RemoveAll(this);
    Managers().Popup->OnHidePopupEvent.RemoveAll(this);
}

void ControlPanelUI::Update() {
    // An upright stick sends nothing, so listeners get no event with a tilt of 0. The first tilt
    // also puts the hint away.
    if (_joystick->Horizontal() == 0)
        return;
    OnClawMachineMovementEvent(_joystick->Horizontal());
    _joyStickMarkerAnimView->Hide();
}

void ControlPanelUI::OnCollect() {
    _collectButtonMarkerAnimView->Hide();
    OnClawMachineCaptureEvent();
}

// The casts keep the fraction: 3 of 10 tickets give 0.3, where whole numbers would give 0.
// MaxTicket must not be 0.
float ControlPanelUI::TicketShare() const {
    return static_cast<float>(Data().TicketData->RemainingTicket) / static_cast<float>(Data().TicketData->MaxTicket);
}

void ControlPanelUI::OnRefresh() {
    const ClawMachineMiniGameTicketData& tickets = *Data().TicketData;
    _txtRemainingTicket->SetText(fmt::format("{} / {}", tickets.RemainingTicket, tickets.MaxTicket));
    _txtExtraTicket->Node().SetActive(!tickets.IsTicketMax());
    // The timer may have run below zero by the time it is drawn; that reads "0s" instead of a
    // negative time.
    const float left = tickets.TicketGainTimerLeft;
    _txtExtraTicket->SetText(fmt::format("{} Claws in {}", tickets.TicketGain,
                                         left >= 0 ? ZTimeUtil::Format(left, ZTimeFormatStyle::HH_MM_SS) : "0s"));
    // Two runs at once would both write FillAmount and pull the bar back and forth.
    _fill.Kill();
    _fill = FillBar(*_imgTicketProgress, TicketShare());
    RefreshRefillPanel();
}

void ControlPanelUI::RefreshRefillPanel() {
    // The panel gives way while the refill popup is open, even with no ticket left. Leaving early
    // when it is hidden also skips GetAdVisibilityState, which can send a request for the ad
    // counters.
    _refillPanel->SetActive(!_isRefillPopupOpen && Data().TicketData->RemainingTicket == 0);
    if (!_refillPanel->IsActiveSelf())
        return;
    using enum AdVisibilityState;
    const AdVisibilityState state = Managers().Ad->GetAdVisibilityState(AdPlacementName::MINI_GAME_REFILL_TICKET_AD);
    _stateFreeClaws->SetActive(state == Enable || state == AdsFree);
    _adLook->SetActive(state != AdsFree);
    _claimLook->SetActive(state == AdsFree);
    _loadingAnimIcon->SetActive(state == DisableForNotAvailable);
}

void ControlPanelUI::OnWatchAd() {
    Managers().Audio->PlayCommonButtonAudio();
    Analytics().Firebase->MiniGameRefillAdClick();
    // Comes before the call, so that an outcome reported from within it has the last word and the
    // button is not left blocked.
    SetWaitingForAd(true);
    Managers().MiniGame->ShowRefillRewardedAd();
}

void ControlPanelUI::OnRewardedVideoSuccess() {
    Analytics().Firebase->MiniGameRefillAdWatchComplete();
    // Comes before Refresh, which may turn the loading icon on again when no ad is available.
    SetWaitingForAd(false);
    Refresh();
}

void ControlPanelUI::OnRewardedVideoFailed() {
    SetWaitingForAd(false);
    Refresh();
}

void ControlPanelUI::SetWaitingForAd(bool isWaiting) {
    _loadingAnimIcon->SetActive(isWaiting);
    _btnRefillClaws->Interactable = !isWaiting;
}

void ControlPanelUI::TrackRefillPopup(const OnShowPopupEventArgs& e, bool isOpen) {
    if (e.PopupName != PopupName::MiniGameRefillPopup)
        return;
    _isRefillPopupOpen = isOpen;
    RefreshRefillPanel();
}

} // namespace vantrel
