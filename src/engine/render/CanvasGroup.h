#pragma once

#include "engine/render/Visual.h"

namespace vantrel {

/// Fades, greys or disables a whole subtree: `<group alpha="0.5">`.
class CanvasGroup final : public Visual {
public:
    float Alpha = 1;
    bool Interactable = true;   ///< Without it the widgets below still catch pointers, but do not react.
    bool BlocksPointers = true; ///< Without it pointers pass through.
    bool IsGrey = false;

    /// False when a group on the node or above it is not interactable.
    static bool AllowsInteraction(const vantrel::Node& node);

    void Apply(DrawState& state) const override;
    void Bind(Binder& scene) override;
    void CloneTo(vantrel::Node& copy) const override;
};

} // namespace vantrel
