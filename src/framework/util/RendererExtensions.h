#pragma once

#include "engine/scene/Node.h"

namespace vantrel::RendererExtensions {

/// Whether a corner of one node's own rectangle lies in another's. Where the two stand is not looked at.
inline bool IsVisibleFrom(const Node& node, const Node& other) {
    constexpr Vec2 CORNERS[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    return std::ranges::any_of(CORNERS, [&](Vec2 at) { return other.LocalRect().Contains(node.LocalRect().At(at)); });
}

} // namespace vantrel::RendererExtensions
