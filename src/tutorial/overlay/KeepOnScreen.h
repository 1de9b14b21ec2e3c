#pragma once

#include "engine/input/Screen.h"

namespace vantrel {

/// Moves a node just far enough to lie in the safe area, `margin` from its edges, and returns the move.
inline Vec2 KeepOnScreen(Node& node, float margin = 0) {
    const Rect bounds = node.WorldBounds();
    const Rect& safe = Screen::Instance().SafeArea;
    const Vec2 least = safe.Min + Vec2{margin, margin} - bounds.Min;
    const Vec2 most = safe.Max() - Vec2{margin, margin} - bounds.Max();
    const Vec2 move{std::max(least.X, std::min(0.0f, most.X)), std::max(least.Y, std::min(0.0f, most.Y))};
    node.SetWorldPosition(node.WorldPosition() + move);
    return move;
}

} // namespace vantrel
