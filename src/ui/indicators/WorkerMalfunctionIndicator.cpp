/*
 * Marks a broken worker with sparks, an optional bubble and, after a delay, an optional hand, and
 * passes taps on the repair button to the action in its data. A timer ticking once a second drives
 * the delays: its ticks bring up the hand and take down the bubble, and its stop removes the hand.
 */
#include "ui/indicators/WorkerMalfunctionIndicator.h"

#include "economy/taps/ClickUIConfig.h"
#include "engine/animation/Animator.h"
#include "framework/timer/TimerContainer.h"
#include "framework/widgets/ZButton.h"
#include "ui/indicators/ClickHandAnimView.h"

namespace vantrel {

using namespace ClickUIConfig;

REGISTER_COMPONENT(WorkerMalfunctionAnimView);

void WorkerMalfunctionAnimView::Bind(Binder& scene) {
    scene("Electricity", _electricityAnimator)("Glow", _glowAnimator);
}

void WorkerMalfunctionAnimView::RebindAllAnimations() {
    _electricityAnimator->Rebind();
    _glowAnimator->Rebind();
}

REGISTER_COMPONENT(WorkerMalfunctionIndicator);

void WorkerMalfunctionIndicator::Bind(Binder& scene) {
    scene("BtnFix", _btnFix)("Bubble", _bubbleContainer)("Sparks", _workerMalfunctionAnimView);
    scene("ClickHand", _clickHandAnimView);
}

void WorkerMalfunctionIndicator::OnShow() {
    _timer = TimerContainer::Instance().CreateTimer("WorkerMalfunctionIndicator");
    // The run covers the wait before the hand and the time the hand stays, so the timer's own end
    // is what takes the hand away.
    if (Data().AllowShowHandAnim)
        _timer->StartTimer(TIMER_INTERVAL,
                           WORKER_MALFUNCTION_HAND_ANIM_SHOW_TIME + WORKER_MALFUNCTION_HAND_ANIM_DURATION, false);
    _bubbleContainer->SetActive(Data().ForTutorial);
    _workerMalfunctionAnimView->Show();

    _btnFix->AddOnClickListener(this, &WorkerMalfunctionIndicator::OnBtnFixClick);
    _timer->OnTick.Add(this, &WorkerMalfunctionIndicator::OnTimerTick);
    _timer->OnStop.Add(this, &WorkerMalfunctionIndicator::OnTimerStop);
}

void WorkerMalfunctionIndicator::OnHide() {
    _clickHandAnimView->Hide();
    _bubbleContainer->SetActive(false);
    _btnFix->RemoveOnClickListener();
    // The timer is shared, so these handlers must come off, or a run started for another worker
    // would bring up the hand here as well.
    _timer->OnTick.RemoveAll(this);
    _timer->OnStop.RemoveAll(this);
}

void WorkerMalfunctionIndicator::OnBtnFixClick() {
    if (HasData())
        Data().OnWorkerMalfunctionIndicatorBtnFixClicked();
}

void WorkerMalfunctionIndicator::OnTimerTick() {
    const double seconds = _timer->TotalElapsedTime();
    // Show rewinds the gesture, so without the check on Visible every later tick would start it
    // over.
    if (seconds >= WORKER_MALFUNCTION_HAND_ANIM_SHOW_TIME && !_clickHandAnimView->Visible())
        _clickHandAnimView->Show();
    // Ticks come a second apart and need not meet the mark exactly, so any tick at or past it
    // counts.
    if (seconds >= WORKER_MALFUNCTION_BUBBLE_DURATION)
        _bubbleContainer->SetActive(false);
}

void WorkerMalfunctionIndicator::OnTimerStop() {
    _clickHandAnimView->Hide();
}

} // namespace vantrel
