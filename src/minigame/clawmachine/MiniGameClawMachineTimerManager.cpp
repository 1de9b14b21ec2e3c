/*
 * Makes the two countdowns of a visit and passes their start, tick and stop on to the manager's
 * own events, so that a listener can stay subscribed while the timers behind them are replaced.
 */
#include "minigame/clawmachine/MiniGameClawMachineTimerManager.h"

#include "engine/core/Application.h"
#include "framework/timer/TimerContainer.h"

namespace vantrel {

MiniGameClawMachineTimerManager& MiniGameClawMachineTimerManager::Instance() {
    return App().Store<MiniGameClawMachineTimerManager>();
}

void MiniGameClawMachineTimerManager::Begin() {
    TimerClaw = TimerContainer::Instance().CreateTimer("ClawMachineTimerClaw");
    TimerDrop = TimerContainer::Instance().CreateTimer("ClawMachineTimerDrop");
    Forward(TimerClaw->OnStart, OnClawMachineTimerClawStartEvent);
    Forward(TimerClaw->OnTick, OnClawMachineTimerClawTickEvent);
    Forward(TimerClaw->OnStop, OnClawMachineTimerClawStopEvent);
    Forward(TimerDrop->OnStart, OnClawMachineTimerDropStartEvent);
    Forward(TimerDrop->OnTick, OnClawMachineTimerDropTickEvent);
    Forward(TimerDrop->OnStop, OnClawMachineTimerDropStopEvent);
}

// Cuts the forwarding but leaves the manager's own listeners in place. Begin must have run before,
// as both timers are used here.
void MiniGameClawMachineTimerManager::RemoveEvents() {
    for (const Shared<ZTimer>& timer : {TimerClaw, TimerDrop}) {
        timer->OnStart.RemoveAll(this);
        timer->OnTick.RemoveAll(this);
        timer->OnStop.RemoveAll(this);
    }
}

// The lambda holds `to` by reference, so it has to be a member of this manager and not a local.
// Adding it under `this` is what lets RemoveEvents find it again.
void MiniGameClawMachineTimerManager::Forward(ZTimerEvent& from, const ZTimerEvent& to) {
    from.Add(this, [&to](float elapsedTime) { to(elapsedTime); });
}

} // namespace vantrel
