/*
 * Turns changes of the node's activity and of the enabled flag into Awake, OnEnable and OnDisable,
 * and passes routines and delayed calls to the scene's scheduler. SyncActivity compares the wanted
 * state with the recorded one, so a repeated call changes nothing.
 */
#include "engine/scene/Component.h"

#include "engine/core/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

namespace vantrel {

void Component::SetEnabled(bool enabled) {
    _isEnabled = enabled;
    if (_node)
        SyncActivity();
}

Scheduled Component::StartRoutine(Routine routine) {
    if (!_node->IsActiveInHierarchy()) {
        Console::Warning("A routine cannot start on the inactive node " + _node->Path());
        return {};
    }
    return App().Scene().Scheduler().Start(*this, std::move(routine));
}

Scheduled Component::CallAfter(double seconds, Action call) {
    return App().Scene().Scheduler().CallAfter(*this, seconds, std::move(call));
}

void Component::SyncActivity() {
    if (_node->IsActiveInHierarchy() && !std::exchange(_isAwake, true))
        Guarded([this] { Awake(); });

    // Asked again, because Awake may have deactivated the node or disabled this component.
    const bool live = _node->IsActiveInHierarchy() && _isEnabled;
    if (std::exchange(_isLive, live) == live)
        return;
    if (live)
        App().Scene().ListForUpdates(*this);
    Guarded([&] { live ? OnEnable() : OnDisable(); });
}

} // namespace vantrel
