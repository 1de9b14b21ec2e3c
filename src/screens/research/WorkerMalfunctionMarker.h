#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace vantrel {

struct WorkerDbo;

/// Shows its node while a worker is broken down. Its template bears its name.
class WorkerMalfunctionMarker final : public Component {
public:
    /// Takes the place of the worker who was watched before.
    void Watch(const WorkerDbo& worker);
    void Unwatch();

private:
    std::string _workerId;
};

} // namespace vantrel
