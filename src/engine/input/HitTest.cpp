#include "engine/input/HitTest.h"

#include "engine/core/Application.h"
#include "engine/input/Pointer.h"
#include "engine/input/Screen.h"

namespace vantrel {

// TODO(#2): follow masks, groups and canvases.
Ref<Node> HitTest(Vec2 position) {
    Ref<Node> hit;
    App().Scene().Root().Visit([&](Node& node) {
        if (node.IsActiveInHierarchy() && node.GetComponent<PointerHandler>() &&
            node.LocalRect().Contains(node.WorldTransform().Inverse().Point(position)))
            hit = node;
    });
    return hit;
}

bool GroupsAllowInteraction(const Node&) {
    return true;
}

} // namespace vantrel
