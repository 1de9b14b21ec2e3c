#pragma once

#include "engine/scene/SceneSingleton.h"
#include "framework/timer/ZTimerContainer.h"

namespace vantrel {

/// Advances the game's named timers once a frame. Ending the layers clears them, so owners make theirs as they begin.
class TimerContainer final : public Component, public SceneSingleton<TimerContainer> {
public:
    Shared<ZTimer> CreateTimer(std::string_view id) { return _container.CreateTimer(id); }
    /// A timer that End and Clear leave running, for the services, which outlast the layers.
    Shared<ZTimer> CreateServiceTimer(std::string_view id) { return _serviceContainer.CreateTimer(id); }

    void Begin() {}
    void End() { Clear(); }
    void Clear() { _container.Clear(); }

private:
    void Awake() override { BecomeInstance(); }
    void Update() override;

    ZTimerContainer _container;
    ZTimerContainer _serviceContainer;
};

} // namespace vantrel
