/*
 * Folds a group's look and pointer blocking into the draw state, while interaction is answered
 * apart, by walking up the tree.
 */
#include "engine/render/CanvasGroup.h"

#include "engine/scene/Binder.h"

namespace vantrel {

REGISTER_WIDGET(CanvasGroup, "group");

bool CanvasGroup::AllowsInteraction(const vantrel::Node& node) {
    const auto* group = node.GetComponent<CanvasGroup>();
    // A disabled group forbids nothing, so the walk goes on to the parent.
    if (group && group->IsEnabled() && !group->Interactable)
        return false;
    return !node.Parent() || AllowsInteraction(*node.Parent());
}

void CanvasGroup::Apply(DrawState& state) const {
    // Groups add up: 0.5 inside 0.5 gives 0.25, and an inner group cannot undo grey.
    state.Opacity *= Clamp01(Alpha);
    state.IsGrey |= IsGrey;
    state.BlocksPointers &= BlocksPointers;
}

void CanvasGroup::Bind(Binder& scene) {
    scene.Value("alpha", Alpha).Value("grey", IsGrey);
    scene.Value("interactable", Interactable).Value("blocks-pointers", BlocksPointers);
}

void CanvasGroup::CloneTo(vantrel::Node& copy) const {
    auto& likeness = copy.AddComponent<CanvasGroup>();
    likeness.Alpha = Alpha;
    likeness.IsGrey = IsGrey;
    likeness.SetEnabled(IsEnabled());
}

} // namespace vantrel
