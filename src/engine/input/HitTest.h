#pragma once

#include "engine/scene/Node.h"

namespace vantrel {

/// The topmost node that takes the pointer at a place on the screen; empty when there is none.
Ref<Node> HitTest(Vec2 position);

/// Whether no mask above the node, nor the screen's edge, cuts that place off.
bool IsInSight(const Node& node, Vec2 position);

/// Makes a node's whole rectangle take the pointer, with or without a picture.
void CatchPointers(Node& node);

} // namespace vantrel
