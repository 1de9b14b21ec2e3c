/*
 * Advances both containers by the same frame time, the service timers before the layers' own.
 */
#include "framework/timer/TimerContainer.h"

#include "engine/scene/Binder.h"

namespace vantrel {

REGISTER_COMPONENT(TimerContainer);

void TimerContainer::Update() {
    Guarded([this] { _serviceContainer.Update(App().DeltaTime()); });
    _container.Update(App().DeltaTime());
}

} // namespace vantrel
