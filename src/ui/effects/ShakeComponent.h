#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "framework/ui/ZComponent.h"

namespace vantrel {

class ZTimer;

NAMED_ENUM(ShakeItemId, PlanetView);

struct ShakeActivatedEventArgs {
    float Duration = 0; ///< Seconds.
    ShakeItemId ItemId{};
};

namespace ShakeHelper {
Event<ShakeActivatedEventArgs>& OnShakeActivatedEvent();
/// Shakes whatever answers to the id, if anything does.
void Play(float duration, ShakeItemId itemId);
} // namespace ShakeHelper

struct ShakeComponentData {};

/// Shakes the node that `shake-target` names, by up to `magnitude`, whenever its `shake-id` is asked for.
class ShakeComponent final : public ZComponent<ShakeComponentData> {
public:
    void Bind(Binder& scene) override;
    void Begin();
    void End();

    /// Ignored during a shake.
    void Play(float duration);
    void Stop();

private:
    void OnShakeActivated(const ShakeActivatedEventArgs& args);
    void OnTimerTick();
    void OnTimerStop();

    ShakeItemId _id{};
    Ref<vantrel::Node> _target;
    Vec2 _initalPosition;
    float _magnitude = 8;
    Shared<ZTimer> _timer;
};

} // namespace vantrel
