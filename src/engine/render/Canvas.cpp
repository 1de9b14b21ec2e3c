#include "engine/render/Canvas.h"

#include "engine/scene/Binder.h"

namespace vantrel {

REGISTER_WIDGET(Canvas, "canvas");

void Canvas::Apply(DrawState& state) const {
    if (OverridesSorting)
        state.SortingOrder = SortingOrder;
}

void Canvas::Bind(Binder& scene) {
    scene.Value("order", SortingOrder).Value("overrides-sorting", OverridesSorting);
}

} // namespace vantrel
