#pragma once

#include "engine/render/Visual.h"

namespace vantrel {

/// Gives a subtree its own place in the drawing order: `<canvas order="100">`. Higher orders are drawn later, wherever
/// they hang in the tree; what has no canvas above it has order 0.
class Canvas final : public Visual {
public:
    bool OverridesSorting = true; ///< Without it the subtree is drawn with its parent.

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);

    void Apply(DrawState& state) const override;
    void Bind(Binder& scene) override;
    std::optional<int> GivenDrawOrder() const override { return _sortingOrder; }

private:
    int _sortingOrder = 0;
};

} // namespace vantrel
