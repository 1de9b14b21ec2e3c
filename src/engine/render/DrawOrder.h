#pragma once

#include "engine/render/Graphic.h"

#include <optional>

namespace vantrel {

/// A graphic with all that it inherits. Good until the scene next changes.
struct PlacedGraphic {
    vantrel::Graphic* Graphic;
    DrawState State;

    /// Whether a pointer at this point of the screen lands on it, however transparent it is.
    bool Catches(Vec2 point) const;
};

/// The enabled graphics on the active nodes of a subtree, from back to front; with a `view`, a part of the screen, only
/// those that can show there: what is clipped out of it or faded out is left out.
std::vector<PlacedGraphic> GraphicsInDrawOrder(const Node& top, const std::optional<Rect>& view = {});

/// The frontmost graphic that catches a pointer at this point of the screen; null when there is none.
Graphic* GraphicAt(const Node& top, Vec2 point);

} // namespace vantrel
