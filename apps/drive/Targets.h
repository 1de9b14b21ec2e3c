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

/// What is drawn over a part of the node: the path of the first thing found, or empty when the node shows whole. A
/// node that draws nothing, or nothing on the screen, gives a sentence that starts with its name.
std::string CoverOf(const vantrel::Node& node);

/// A text drawn on one of those within `words`, or under it, with both legible enough to be read through each other and
/// nothing opaque between them: the two with their paths, or empty when the words show on their own.
std::string TextOnOneAnother(const vantrel::Node& words);

} // namespace vantrel
