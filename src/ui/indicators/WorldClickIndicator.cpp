/*
 * Runs the tapping game: each tap adds to a charge, each tick of a timer takes some away, and a
 * slider and a ship glide after the value. Filling the bar stops the timer and, once the slider
 * has arrived, raises OnEventCompletedEvent. It does not hide the indicator: that takes
 * HideWorldClickEvent, which plays the exit, and the end of that clip calls Hide. Once the event
 * is over, by either way, further taps no longer charge the bar.
 */
#include "ui/indicators/WorldClickIndicator.h"

#include "backend/ServiceContainer.h"
#include "economy/taps/ClickUIConfig.h"
#include "economy/taps/ClickUIManager.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "framework/timer/TimerContainer.h"
#include "services/analytics/AnalyticService.h"
#include "services/haptics/HapticService.h"
#include "shell/ManagerContainer.h"
#include "ui/indicators/ClickHandAnimView.h"
#include "ui/indicators/WorldClickAnimView.h"

namespace vantrel {

namespace {

using namespace ClickUIConfig;

constexpr float TIMER_INTERVAL = 1;
// As long as the timer's interval, so the linear glide begun at one tick lasts until about the
// next and the drain looks steady.
constexpr float GLIDE_SECONDS = 1;

} // namespace

REGISTER_COMPONENT(WorldClickIndicator);

void WorldClickIndicator::Bind(Binder& scene) {
    scene("BtnWorld", _btnWorld)("Progress", _progressSlider)("SpaceShip", _spaceShipTransform);
    scene("Trough", _fillTransform)("Hint", _bubbleContainer)("Hand", _clickHandAnimView)(".", _worldClickAnimView);
}

void WorldClickIndicator::OnShow() {
    _bubbleContainer->SetActive(Data().AllowShowBubble);
    // Glides left from an earlier show must end first, or they would go on moving the slider and
    // the ship after the reset below.
    _sliderTween.Kill();
    _spaceShipTween.Kill();
    _didEventFinished = false;
    _sliderValue = 0;
    _tapCount = 0;
    _progressSlider->SetValue(0);
    _spaceShipTransform->AnchoredPosition = {};

    _timer = TimerContainer::Instance().CreateTimer("WorldClickIndicator");
    _timer->StartTimer(TIMER_INTERVAL, WORLD_CLICK_EVENT_HAND_ANIM_DURATION, true);
    _clickHandAnimView->Show();
    _worldClickAnimView->PlayEntryAnimations();
    // Has to follow the creation of the timer, to which it subscribes.
    AddEvents();
    Analytics().Firebase->WorldClickAppear();
}

void WorldClickIndicator::AddEvents() {
    _btnWorld->OnClick.Add(this, &WorldClickIndicator::OnBtnWorldClicked);
    _worldClickAnimView->OnWorldClickExitAnimationFinished.Add(this, &WorldClickIndicator::Hide);
    Managers().ClickUI->OnWorldClickIndicatorWorldClickGiveRewardEvent.Add(this, &WorldClickIndicator::OnGiveReward);
    _timer->OnTick.Add(this, &WorldClickIndicator::OnTimerTick);
    _timer->OnRestart.Add(this, &WorldClickIndicator::OnTimerRestart);
}

void WorldClickIndicator::OnHide() {
    _btnWorld->OnClick.RemoveAll(this);
    _worldClickAnimView->OnWorldClickExitAnimationFinished.RemoveAll(this);
    Managers().ClickUI->OnWorldClickIndicatorWorldClickGiveRewardEvent.RemoveAll(this);
    _timer->OnTick.RemoveAll(this);
    _timer->OnRestart.RemoveAll(this);
}

void WorldClickIndicator::HideWorldClickEvent() {
    _timer->StopTimer(false);
    // Taps during the exit must not win an event that is over.
    _didEventFinished = true;
    _worldClickAnimView->PlayExitAnimations();
}

Vec2 WorldClickIndicator::WorldPosition() const {
    return _btnWorld->Node().WorldPosition();
}

void WorldClickIndicator::OnBtnWorldClicked() {
    Services().Haptic->PlaySelectionHaptic();
    _worldClickAnimView->PlayDiscoBallBounceAnimation();
    Charge();
    OnBtnWorldClickedEvent();
    // Taps are counted even when Charge ignores them, and only the first of a show is reported as
    // the start.
    if (++_tapCount == 1)
        Analytics().Firebase->WorldClickTapStart();
}

void WorldClickIndicator::OnTimerTick() {
    // The drain stops at 0, so an idle bar does not build up a debt that later taps would have to
    // pay off.
    MoveSlider(std::max(_sliderValue - WORLD_CLICK_SLIDER_DISCHARGE_PERCENTAGE_EVERY_SECOND, 0.0f));
    if (_sliderValue > 0)
        MoveSpaceShip();
    if (_timer->TotalElapsedTime() >= WORLD_CLICK_EVENT_BUBBLE_DURATION)
        _bubbleContainer->SetActive(false);
}

void WorldClickIndicator::OnTimerRestart() {
    // The hand goes at a restart of the timer and not at the tap itself; while nobody has tapped,
    // it stays for another round.
    if (_tapCount > 0)
        _clickHandAnimView->Hide();
}

void WorldClickIndicator::OnGiveReward(const WorldClickIndicatorWorldClickGiveRewardEventArgs& e) const {
    Analytics().Firebase->WorldClickBarComplete({.SectorCashEarn = e.SectorCashCount, .ClickCount = _tapCount});
}

void WorldClickIndicator::Charge() {
    if (_didEventFinished)
        return;
    // The tap that would reach or pass the end fills the bar exactly. If a tap were worth 0.1, one
    // at 0.92 would lead to 1 and not to 1.02.
    if (_sliderValue >= 1 - WORLD_CLICK_SLIDER_CHARGE_PERCENTAGE_EVERY_CLICK) {
        // A later tick would drain the full bar and kill the last glide, and with it the
        // completion set below.
        _timer->StopTimer(false);
        _didEventFinished = true;
        MoveSlider(1);
        // Set after MoveSlider, which replaces the tween; set before, it would belong to the
        // killed one. The event therefore comes when the slider has reached the end, about a
        // second after the tap.
        _sliderTween.OnComplete(this, [this] { OnEventCompletedEvent(); });
    } else {
        MoveSlider(_sliderValue + WORLD_CLICK_SLIDER_CHARGE_PERCENTAGE_EVERY_CLICK);
    }
    MoveSpaceShip();
}

void WorldClickIndicator::MoveSlider(float value) {
    // The value changes at once and the slider catches up. Charging and draining build on this
    // value, so quick taps count in full: with 0.1 a tap, two at 0.3 lead to 0.5 even if the
    // slider still shows little more than 0.3.
    _sliderValue = value;
    _sliderTween.Kill();
    // Starts from what the slider shows now, so a glide cut short goes on without a jump.
    _sliderTween = Tweens::Value(this, _progressSlider->Value(), value, GLIDE_SECONDS, [this](float shown) {
                       _progressSlider->SetValue(shown);
                   }).Ease(Ease::Linear);
}

void WorldClickIndicator::MoveSpaceShip() {
    _spaceShipTween.Kill();
    // The charge as a share of the trough's width: at 0.25 of a trough 400 wide, the ship heads
    // for 100.
    _spaceShipTween = Tweens::AnchoredMoveX(_spaceShipTransform, _fillTransform->Size().X * _sliderValue, GLIDE_SECONDS)
                          .Ease(Ease::Linear);
}

} // namespace vantrel
