/*
 * Pulses an animation on a timer. OnBegin raises the animator's "Play" flag and starts the timer,
 * each tick raises it again, and the clip's own "OnLoopCompleted" event lowers it.
 */
#include "screens/boosters/AdCampaignIndicatorAnimView.h"

#include "framework/timer/TimerContainer.h"

namespace vantrel {

REGISTER_COMPONENT(AdCampaignIndicatorAnimView);

void AdCampaignIndicatorAnimView::Bind(Binder& scene) {
    scene.Value("interval", _interval);
}

void AdCampaignIndicatorAnimView::OnBegin() {
    _animator->SetBool("Play", true);
    _timer = TimerContainer::Instance().CreateTimer("AdCampaignIndicatorAnimTimer");
    _timer->OnTick.Add(this, &AdCampaignIndicatorAnimView::OnTimerTick);
    _timer->StartTimer(static_cast<float>(_interval), _interval, true);
}

void AdCampaignIndicatorAnimView::OnEnd() {
    // The timer is made in OnBegin, so an end with no beginning before it has nothing to stop.
    if (!_timer)
        return;
    _timer->OnTick.RemoveAll(this);
    _timer->StopTimer(true);
}

void AdCampaignIndicatorAnimView::OnTimerTick() {
    _animator->SetBool("Play", true);
}

void AdCampaignIndicatorAnimView::OnClipEvent(std::string_view name) {
    if (name == "OnLoopCompleted")
        _animator->SetBool("Play", false);
}

} // namespace vantrel
