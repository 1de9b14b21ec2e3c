/*
 * Puts a subtree's order into the draw state; changing the order also makes the node forget
 * orders.
 */
#include "engine/render/Canvas.h"

#include "engine/scene/Binder.h"

namespace vantrel {

REGISTER_WIDGET(Canvas, "canvas");

void Canvas::SetSortingOrder(int order) {
    _sortingOrder = order;
    Node().ForgetOrders();
}

void Canvas::Apply(DrawState& state) const {
    // Otherwise the order already in the state stands.
    if (OverridesSorting)
        state.SortingOrder = _sortingOrder;
}

void Canvas::Bind(Binder& scene) {
    scene.Value("order", _sortingOrder).Value("overrides-sorting", OverridesSorting);
    Node().ForgetOrders();
}

} // namespace vantrel
