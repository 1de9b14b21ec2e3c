/*
 * Plays the ship's clips by name and drives the beam through a second animator. The calls that
 * start a clip also switch the beam, except for the flight in. Speeds are split: the ship's
 * animator takes the one for collecting, the beam's the one for deploying. The end of the flight
 * in comes back through TransporterAnimEventHandler, which ignores other clip events.
 */
#include "world/transporter/TransporterShipAnimView.h"

#include "engine/scene/Binder.h"

namespace vantrel {

REGISTER_COMPONENT(TransporterShipAnimView);
REGISTER_COMPONENT(TransporterAnimEventHandler);

namespace {

constexpr std::string_view ANIM_SHIP_IDLE = "ShipIdle";
constexpr std::string_view ANIM_SHIP_COLLECT = "ShipLoop";
constexpr std::string_view ANIM_SHIP_ENTER = "ShipEnter";
constexpr std::string_view ANIM_SHIP_EXIT = "ShipExit";
constexpr std::string_view ANIM_KEY_DEPLOY = "Deploy";
constexpr std::string_view ANIM_KEY_STOP = "Stop";
constexpr std::string_view ANIM_KEY_LOOP_MULTIPLIER = "LoopMultiplier";
constexpr std::string_view ANIM_KEY_DEPLOY_MULTIPLIER = "DeployMultiplier";

} // namespace

void TransporterShipAnimView::Bind(Binder& scene) {
    scene(".", _shipAnimator)("Beam", _beamAnimator);
}

void TransporterShipAnimView::PlayIdleAnim() {
    _shipAnimator->Play(ANIM_SHIP_IDLE);
    SwitchBeam(false);
}

void TransporterShipAnimView::PlayDeployAnim() {
    // Unloading has no ship clip of its own: the idle one plays while the beam is on.
    _shipAnimator->Play(ANIM_SHIP_IDLE);
    SwitchBeam(true);
}

void TransporterShipAnimView::PlayCollectAnim() {
    _shipAnimator->Play(ANIM_SHIP_COLLECT);
    SwitchBeam(false);
}

void TransporterShipAnimView::PlayEnterAnim() {
    // The beam stays as the call before left it.
    _shipAnimator->Play(ANIM_SHIP_ENTER);
}

void TransporterShipAnimView::PlayExitAnim() {
    _shipAnimator->Play(ANIM_SHIP_EXIT);
    SwitchBeam(false);
}

void TransporterShipAnimView::ChangeAnimationSpeed(float collect, float deploy) {
    _shipAnimator->SetFloat(ANIM_KEY_LOOP_MULTIPLIER, collect);
    _beamAnimator->SetFloat(ANIM_KEY_DEPLOY_MULTIPLIER, deploy);
}

void TransporterShipAnimView::SwitchBeam(bool isOn) {
    _beamAnimator->Node().SetActive(isOn);
    _beamAnimator->SetBool(ANIM_KEY_DEPLOY, isOn);
    // The two flags are opposites, so exactly one of them is set after each switch.
    _beamAnimator->SetBool(ANIM_KEY_STOP, !isOn);
}

void TransporterAnimEventHandler::OnClipEvent(std::string_view name) {
    if (name == "OnPlayEnterComplete")
        OnPlayEnterAnimationCompleteEvent();
}

} // namespace vantrel
