#pragma once

#include "engine/scene/Node.h"

namespace vantrel {

/// The topmost node that takes the pointer at a place on the screen; empty when there is none.
Ref<Node> HitTest(Vec2 position);

/// Whether no mask above the node, nor the screen's edge, cuts that place off.
bool IsInSight(const Node& node, Vec2 position);

/// False inside a group that is not interactable.
bool GroupsAllowInteraction(const Node& node);

} // namespace vantrel
