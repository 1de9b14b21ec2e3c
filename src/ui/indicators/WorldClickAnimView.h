#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Event.h"

namespace vantrel {

/// The entry, the dance and the exit of the world-click indicator. It lies on the node of the whole element's animator.
class WorldClickAnimView final : public Component, public ClipListener {
public:
    Event<> OnWorldClickExitAnimationFinished;

    void Bind(Binder& scene) override;
    void OnClipEvent(std::string_view name) override;

    void PlayEntryAnimations();
    void PlayExitAnimations();
    void PlayDiscoBallBounceAnimation();

private:
    void PlayEventAnimations();
    void RebindAllAnimations();

    Ref<Animator> _worldClickAnimator;
    Ref<Animator> _discoBallContainerAnimator;
    Ref<Animator> _discoLightsAnimator;
    Ref<Animator> _spaceShipAnimator;
    Ref<vantrel::Node> _discoBallTransform;
};

} // namespace vantrel
