/*
 * Shows a worker's heat as the opacity of an image, with smoke beside it. HideIndicator does not
 * hide at once: it fades the image and plays the smoke's last clip, whose event comes back through
 * OnClipEvent and only then calls Hide.
 */
#include "ui/indicators/WorkerHeatUpIndicator.h"

#include "engine/render/Graphic.h"

namespace vantrel {
namespace {

constexpr float COOL_DOWN_SECONDS = 0.2f;

} // namespace

REGISTER_COMPONENT(WorkerHeatUpAnimView);

void WorkerHeatUpAnimView::Bind(Binder& scene) {
    scene(".", _smokeAnimator);
}

void WorkerHeatUpAnimView::OnClipEvent(std::string_view name) {
    // The name has to match the event set in the clip; without it the indicator would stay shown
    // after cooling down.
    if (name == "OnDisappearAnimationComplete")
        OnWorkerHeatUpSmokeDisappearAnimationFinished();
}

REGISTER_COMPONENT(WorkerHeatUpIndicator);

void WorkerHeatUpIndicator::Bind(Binder& scene) {
    scene("ImgHeatUp", _imgHeatUp)("Smoke", _workerHeatUpAnimView);
}

void WorkerHeatUpIndicator::OnShow() {
    Refresh();
    _workerHeatUpAnimView->Show();
    _workerHeatUpAnimView->OnWorkerHeatUpSmokeDisappearAnimationFinished.Add(this, &WorkerHeatUpIndicator::Hide);
}

void WorkerHeatUpIndicator::OnRefresh() {
    // The cast comes before the division, so 40 gives 0.4; in whole numbers everything below 100
    // would give 0.
    _imgHeatUp->SetAlpha(static_cast<float>(Data().HeatCount) / 100);
}

void WorkerHeatUpIndicator::OnHide() {
    _workerHeatUpAnimView->OnWorkerHeatUpSmokeDisappearAnimationFinished.RemoveAll(this);
}

void WorkerHeatUpIndicator::HideIndicator() {
    if (!Visible())
        return;
    Tweens::Fade(_imgHeatUp, 0, COOL_DOWN_SECONDS);
    _workerHeatUpAnimView->PlayDisappearAnimation();
}

} // namespace vantrel
