/*
 * Clip events drive a timer, and the end of the timer can send the animator back to its start. The
 * loop's start event starts the countdown, Update advances it, and the intro's start event stops
 * it.
 */
#include "tutorial/overlay/TutorialArrowAnimView.h"

#include "backend/ServiceContainer.h"
#include "engine/core/Application.h"
#include "engine/scene/Binder.h"
#include "services/abtesting/ABTestingService.h"

namespace vantrel {
namespace {

constexpr float RESTART_SECONDS = 2;

} // namespace

REGISTER_COMPONENT(TutorialArrowAnimView);

void TutorialArrowAnimView::Bind(Binder& scene) {
    scene(".", _animator);
}

void TutorialArrowAnimView::Awake() {
    _timer.OnStop.Add(this, &TutorialArrowAnimView::OnTimerStop);
}

void TutorialArrowAnimView::Update() {
    _timer.Update(App().DeltaTime());
}

void TutorialArrowAnimView::OnClipEvent(std::string_view name) {
    if (name == "OnAnimationStarted")
        _timer.StopTimer(false);
    else if (name == "OnLoopAnimationStarted")
        _timer.StartTimer(RESTART_SECONDS, RESTART_SECONDS, false);
}

void TutorialArrowAnimView::OnTimerStop() const {
    // Looked up at each stop; with no test, or with its flag off, the trigger is not set and the
    // arrow goes on bobbing.
    const auto test = Services().ABTesting->GetABTestingDbo<ABTutorialArrowDbo>(ABTestingId::TutorialArrow);
    if (test && test->TutorialArrowAnimRestartEnable)
        _animator->SetTrigger("Restart");
}

} // namespace vantrel
