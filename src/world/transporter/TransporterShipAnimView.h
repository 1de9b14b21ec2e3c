#pragma once

#include "engine/core/Event.h"
#include "framework/ui/ZAnimation.h"

namespace vantrel {

/// The flights of a factory's ship, and the beam that it unloads through.
class TransporterShipAnimView final : public Component {
public:
    void Bind(Binder& scene) override;

    void PlayIdleAnim();
    void PlayDeployAnim();
    void PlayCollectAnim();
    void PlayLoopCollect() { PlayCollectAnim(); }
    void PlayEnterAnim();
    void PlayExitAnim();
    /// Both are 1 at the ship's first level.
    void ChangeAnimationSpeed(float collect, float deploy);

private:
    void SwitchBeam(bool isOn);

    Ref<Animator> _shipAnimator;
    Ref<Animator> _beamAnimator;
};

/// Tells when the ship has flown in.
class TransporterAnimEventHandler final : public ZAnimationEventHandler {
public:
    Event<> OnPlayEnterAnimationCompleteEvent;

    void OnClipEvent(std::string_view name) override;
};

} // namespace vantrel
