#pragma once

#include "engine/scene/Node.h"

namespace vantrel {

/// What a node hands down to everything that is drawn on it and below it.
struct DrawState {
    static constexpr Rect UNCLIPPED{{-1e5f, -1e5f}, {2e5f, 2e5f}};

    Transform ToScreen;
    Rect LocalRect;
    Rect Clip = UNCLIPPED; ///< On the screen.
    float Opacity = 1;
    int SortingOrder = 0;
    bool IsGrey = false;
    bool BlocksPointers = true;
};

class Graphic;

/// A component that takes part in drawing: a graphic, or something that changes how its subtree is drawn.
class Visual : public Component {
public:
    virtual void Apply(DrawState& /*state*/) const {}
    virtual Graphic* AsGraphic() { return nullptr; }
    Visual* AsVisual() final { return this; }
};

} // namespace vantrel
