#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Event.h"

namespace vantrel {

/// The figure who works at the base station while a group of levels is open.
class BaseStationAstronoutAnimView final : public Component, public ClipListener {
public:
    Event<> OnAstronoutDisappearAnimCompleteEvent;

    void Bind(Binder& scene) override;
    void OnClipEvent(std::string_view name) override;

    void PlayAstronoutLoopAnimation() { _animator->Play("BaseStationAstronoutLoop"); }
    void PlayAstronoutDisappearAnimation() { _animator->Play("BaseStationAstronoutDisappear"); }

private:
    Ref<Animator> _animator;
};

} // namespace vantrel
