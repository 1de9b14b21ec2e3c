#pragma once

#include "engine/animation/Animator.h"
#include "framework/timer/ZTimer.h"

namespace vantrel {

/// The arrow swoops in and then bobs. An A/B test has it swoop in again after every two seconds of bobbing.
class TutorialArrowAnimView final : public Component, public ClipListener {
public:
    void Bind(Binder& scene) override;
    void OnClipEvent(std::string_view name) override;

private:
    void Awake() override;
    void Update() override;
    void OnTimerStop() const;

    Ref<Animator> _animator;
    ZTimer _timer{"TutorialArrowAnimView"};
};

} // namespace vantrel
