#pragma once

#include "engine/render/Visual.h"

namespace vantrel {

/// Gives a subtree its own place in the drawing order: `<canvas order="100">`. Higher orders are drawn later, wherever
/// they hang in the tree; what has no canvas above it has order 0.
class Canvas final : public Visual {
public:
    int SortingOrder = 0;
    bool OverridesSorting = true; ///< Without it the subtree is drawn with its parent.

    void Apply(DrawState& state) const override;
    void Bind(Binder& scene) override;
};

} // namespace vantrel
