#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace vantrel {

/// Runs the scene's routines and delayed calls, in the order in which they were started.
class Scheduler final : public Object {
public:
    Scheduler();

    Scheduled Start(Component& owner, Routine routine);
    Scheduled CallAfter(Component& owner, double seconds, Action call);

    static bool IsRunning(const Scheduled::Task& task);

private:
    void OnFrame(float deltaTime);
    void OnEndOfFrame();

    std::vector<std::shared_ptr<Scheduled::Task>> _tasks;
};

} // namespace vantrel
