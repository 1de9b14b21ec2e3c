#pragma once

#include "engine/core/Shared.h"
#include "framework/timer/ZTimer.h"

namespace vantrel {

/// The claw machine's two countdowns. The timers are new on every visit; these events stay, and pass theirs on.
class MiniGameClawMachineTimerManager final : public Object {
public:
    static MiniGameClawMachineTimerManager& Instance();

    Shared<ZTimer> TimerClaw; ///< To the next claw.
    Shared<ZTimer> TimerDrop; ///< To the next heap.

    ZTimerEvent OnClawMachineTimerClawStartEvent;
    ZTimerEvent OnClawMachineTimerClawTickEvent;
    ZTimerEvent OnClawMachineTimerClawStopEvent;
    ZTimerEvent OnClawMachineTimerDropStartEvent;
    ZTimerEvent OnClawMachineTimerDropTickEvent;
    ZTimerEvent OnClawMachineTimerDropStopEvent;

    void Begin();
    void RemoveEvents();

private:
    void Forward(ZTimerEvent& from, const ZTimerEvent& to);
};

inline MiniGameClawMachineTimerManager& ClawMachineTimers() {
    return MiniGameClawMachineTimerManager::Instance();
}

} // namespace vantrel
