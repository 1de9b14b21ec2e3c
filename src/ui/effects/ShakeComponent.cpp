/*
 * Jolts a node about its resting place for a given time. ShakeHelper::Play raises one event kept
 * in the application's store; every component that has begun hears it, and those with the same id
 * start their timer. Each tick sets a new random offset, and the stop puts the node back. Begin
 * has to come before Play and End, because it creates the timer that they use.
 */
#include "ui/effects/ShakeComponent.h"

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Binder.h"
#include "framework/timer/TimerContainer.h"

namespace vantrel {

REGISTER_COMPONENT(ShakeComponent);

namespace {

/// A new offset at each of the engine's fixed steps, and never more than one a frame.
constexpr float JOLT_INTERVAL = PhysicsWorld::STEP_SECONDS;

struct ShakeRequests {
    Event<ShakeActivatedEventArgs> OnShakeActivatedEvent;
};

Vec2 InsideUnitCircle(Random& random) {
    // The root spreads the points evenly over the disc. A plain draw would put half of them within
    // half the radius, where only a quarter of the area lies; with the root, a draw of 0.25 gives
    // a radius of 0.5.
    const float radius = std::sqrt(random.Range(0.0f, 1.0f));
    const float angle = random.Range(0.0f, 360.0f) * RADIANS_PER_DEGREE;
    return Vec2{std::cos(angle), std::sin(angle)} * radius;
}

} // namespace

Event<ShakeActivatedEventArgs>& ShakeHelper::OnShakeActivatedEvent() {
    return App().Store<ShakeRequests>().OnShakeActivatedEvent;
}

void ShakeHelper::Play(float duration, ShakeItemId itemId) {
    OnShakeActivatedEvent()({.Duration = duration, .ItemId = itemId});
}

void ShakeComponent::Bind(Binder& scene) {
    std::string target = ".";
    scene.Value("shake-id", _id).Value("magnitude", _magnitude).Value("shake-target", target)(target, _target);
}

void ShakeComponent::Begin() {
    // The timer outlives End, so a second Begin only subscribes again.
    if (!_timer)
        _timer = TimerContainer::Instance().CreateTimer("ShakeComponent" + Node().Name());
    ShakeHelper::OnShakeActivatedEvent().Add(this, &ShakeComponent::OnShakeActivated);
    _timer->OnTick.Add(this, &ShakeComponent::OnTimerTick);
    _timer->OnStop.Add(this, &ShakeComponent::OnTimerStop);
}

void ShakeComponent::End() {
    ShakeHelper::OnShakeActivatedEvent().RemoveAll(this);
    _timer->OnTick.RemoveAll(this);
    _timer->OnStop.RemoveAll(this);
}

void ShakeComponent::Play(float duration) {
    // A start during a shake would save a jolted position as the resting place, and the node would
    // not come back to where it was.
    if (_timer->IsWorking())
        return;
    _initalPosition = _target->LocalPosition();
    _timer->StartTimer(JOLT_INTERVAL, duration, false);
    Console::Log(fmt::format("ShakeComponent - {} activated", _target->Name()));
}

void ShakeComponent::Stop() {
    // There is no timer before the first Begin, and Stop does nothing then.
    if (_timer && _timer->IsWorking())
        _timer->StopTimer(true);
}

void ShakeComponent::OnShakeActivated(const ShakeActivatedEventArgs& args) {
    if (args.ItemId == _id)
        Play(args.Duration);
}

void ShakeComponent::OnTimerTick() {
    // Measured from the saved position and not from the current one, so the jolts do not add up
    // and the node stays within the magnitude.
    _target->SetLocalPosition(_initalPosition + InsideUnitCircle(App().Random()) * _magnitude);
}

void ShakeComponent::OnTimerStop() {
    Console::Log(fmt::format("ShakeComponent - {} stopped", _target->Name()));
    _target->SetLocalPosition(_initalPosition);
}

} // namespace vantrel
