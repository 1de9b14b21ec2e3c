#pragma once

#include "engine/scene/Node.h"

namespace vantrel {

/// Something that a tap would reach, and where on the screen.
struct Target {
    const vantrel::Node* Node;
    Vec2 Point;
};

/// Everything that takes a press at that spot of its rectangle (0 to 1). Good until the next frame.
std::vector<Target> TargetsAt(Vec2 spot);

} // namespace vantrel
