/*
 * Intersects the clip inherited from above with the node's bounds on screen, so nested masks only
 * ever narrow it.
 */
#include "engine/render/Mask.h"

#include "engine/scene/Binder.h"

namespace vantrel {

REGISTER_WIDGET(Mask, "mask");

void Mask::Apply(DrawState& state) const {
    state.Clip = Intersection(state.Clip, state.ToScreen.Bounds(state.LocalRect));
}

void Mask::CloneTo(vantrel::Node& copy) const {
    copy.AddComponent<Mask>().SetEnabled(IsEnabled());
}

} // namespace vantrel
