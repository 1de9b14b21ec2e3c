#pragma once

#include "framework/ui/ZBehaviour.h"

namespace vantrel {

class Animator;
class ClickHandAnimView;
class ZButton;
class ZTimer;

/// The sparks and the glow around a broken worker.
class WorkerMalfunctionAnimView final : public Component {
public:
    void Bind(Binder& scene) override;

    void Show() { RebindAllAnimations(); }
    void RebindAllAnimations();

private:
    Ref<Animator> _electricityAnimator;
    Ref<Animator> _glowAnimator;
};

struct WorkerMalfunctionIndicatorData {
    Action OnWorkerMalfunctionIndicatorBtnFixClicked;
    bool ForTutorial = false;       ///< A bubble explains it at first.
    bool AllowShowHandAnim = false; ///< A hand points at it after a while.
};

/// The button that repairs a broken worker.
class WorkerMalfunctionIndicator final : public ZBehaviour<WorkerMalfunctionIndicatorData> {
public:
    static constexpr float TIMER_INTERVAL = 1;

    void Bind(Binder& scene) override;

    ZButton& BtnFix() const { return *_btnFix; }

private:
    void OnShow() override;
    void OnHide() override;

    void OnBtnFixClick();
    void OnTimerTick();
    void OnTimerStop();

    Ref<ZButton> _btnFix;
    Ref<vantrel::Node> _bubbleContainer;
    Ref<WorkerMalfunctionAnimView> _workerMalfunctionAnimView;
    Ref<ClickHandAnimView> _clickHandAnimView;
    Shared<ZTimer> _timer; ///< All workers share it: only one is broken at a time.
};

} // namespace vantrel
