#pragma once

#include "engine/scene/Node.h"

#include <optional>

namespace vantrel {

/// Where on the screen a player can put a finger on a node, or why nowhere.
struct Reach {
    std::optional<Vec2> Point;
    std::string Obstacle; ///< Ends a sentence that starts with the node's name: "is covered by Popup/Dim".

    /// For a press on the node itself, on something in it, or on the control of which it is a part.
    static Reach ForTap(const Node& node);
    /// The same, where the scroll view in which it lies counts too.
    static Reach ForDrag(const Node& node);
};

} // namespace vantrel
