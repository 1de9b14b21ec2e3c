#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "framework/ui/ZBehaviour.h"

namespace vantrel {

/// The smoke over a hot worker.
class WorkerHeatUpAnimView final : public Component, public ClipListener {
public:
    Event<> OnWorkerHeatUpSmokeDisappearAnimationFinished;

    void Bind(Binder& scene) override;

    void Show() { RebindAllAnimations(); }
    void RebindAllAnimations() { _smokeAnimator->Rebind(); }
    void PlayDisappearAnimation() { _smokeAnimator->Play("WorkerHeatUp_Smoke_Disappear"); }
    void OnClipEvent(std::string_view name) override;

private:
    Ref<Animator> _smokeAnimator;
};

struct WorkerHeatUpIndicatorData {
    int HeatCount = 0; ///< Percent.
};

/// The glow that grows while a worker is tapped quickly.
class WorkerHeatUpIndicator final : public ZBehaviour<WorkerHeatUpIndicatorData> {
public:
    void Bind(Binder& scene) override;

    /// Cools down, and hides once the smoke has gone.
    void HideIndicator();

private:
    void OnShow() override;
    void OnRefresh() override;
    void OnHide() override;

    Ref<Graphic> _imgHeatUp;
    Ref<WorkerHeatUpAnimView> _workerHeatUpAnimView;
};

} // namespace vantrel
