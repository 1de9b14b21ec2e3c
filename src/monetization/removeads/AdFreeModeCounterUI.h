#pragma once

#include "framework/ui/ZBehaviour.h"

namespace vantrel {

class Animator;
class Text;
class ZButton;
class ZTimer;

/// Shows how long ad-free mode still lasts, by the game's clock at every frame. A tap folds it up, and another opens it
/// again.
class AdFreeModeCounterUI final : public ZBehaviour<> {
public:
    void Bind(Binder& scene) override;

private:
    void OnShow() override;
    void OnHide() override;

    /// Returns the seconds that are left to count, which are none once it reads "FOREVER" or "EXPIRED".
    double ShowTimeLeft();
    void OnTimerTick();

    Ref<Text> _txtTimer;
    Ref<ZButton> _btnRetract;
    Ref<Animator> _animator;
    Shared<ZTimer> _timer;
    /// What was last drawn, and its whole seconds; empty before the first drawing.
    std::string _shownText;
    double _shownSeconds = 0;
};

} // namespace vantrel
