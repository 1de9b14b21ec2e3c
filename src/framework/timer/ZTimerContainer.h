#pragma once

#include "engine/core/Shared.h"
#include "framework/timer/ZTimer.h"

namespace vantrel {

/// Named timers, advanced in the order in which they were made.
class ZTimerContainer {
public:
    /// The timer of that name, made if there is none. Two owners that ask for one name share a timer.
    Shared<ZTimer> CreateTimer(std::string_view id);
    Shared<ZTimer> GetTimer(std::string_view id) const;

    void Update(float deltaTime);
    /// Stops the working timers with their stop event, and forgets all. One that is still held no longer advances.
    void Clear();

private:
    SharedList<ZTimer> _timerList;
};

} // namespace vantrel
