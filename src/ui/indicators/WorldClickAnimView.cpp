/*
 * Chains the indicator's clips through the events that they raise. The entry rewinds all four
 * animators and plays on the main one; its closing event sets the ball's container, the lights and
 * the ship going. The exit's closing event rewinds everything and then tells the listeners that it
 * is over.
 */
#include "ui/indicators/WorldClickAnimView.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Binder.h"

namespace vantrel {

REGISTER_COMPONENT(WorldClickAnimView);

void WorldClickAnimView::Bind(Binder& scene) {
    scene(".", _worldClickAnimator)("DiscoBallContainer", _discoBallContainerAnimator);
    scene("DiscoLights", _discoLightsAnimator)("SpaceShip", _spaceShipAnimator)("DiscoBall", _discoBallTransform);
}

void WorldClickAnimView::OnClipEvent(std::string_view name) {
    if (name == "OnEntryAnimationFinished") {
        PlayEventAnimations();
    } else if (name == "OnExitAnimationFinished") {
        // Rewound before the event goes out, since a listener may hide the indicator in answer to
        // it.
        RebindAllAnimations();
        OnWorldClickExitAnimationFinished();
    }
}

void WorldClickAnimView::PlayEntryAnimations() {
    // Clears what an earlier run left behind, so that the ball, the lights and the ship wait for
    // the entry to finish.
    RebindAllAnimations();
    _worldClickAnimator->Play("WorldClick_Entry");
}

void WorldClickAnimView::PlayExitAnimations() {
    _worldClickAnimator->Play("WorldClick_Exit");
}

void WorldClickAnimView::PlayEventAnimations() {
    _discoBallContainerAnimator->Play("DiscoBallContainer_Bounce");
    _discoLightsAnimator->Play("DiscoLights_Rotation");
    _spaceShipAnimator->Play("WorldClickSpaceShip_Fire");
}

void WorldClickAnimView::PlayDiscoBallBounceAnimation() {
    const auto step = [this](float scale, float seconds) {
        return Tweens::Scale(_discoBallTransform, scale, seconds).Ease(Ease::OutQuint);
    };
    // Dips, overshoots, dips less and settles, in 0.15 + 0.15 + 0.1 + 0.1 = 0.5 seconds. The last
    // step goes to 1, so the ball ends at its normal scale.
    Sequence(this).Append(step(0.9f, 0.15f)).Append(step(1.05f, 0.15f)).Append(step(0.95f, 0.1f)).Append(step(1, 0.1f));
}

void WorldClickAnimView::RebindAllAnimations() {
    for (const auto& animator :
         {_worldClickAnimator, _discoBallContainerAnimator, _discoLightsAnimator, _spaceShipAnimator})
        animator->Rebind();
}

} // namespace vantrel
