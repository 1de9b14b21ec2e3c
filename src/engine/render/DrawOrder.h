#pragma once

#include "engine/core/Prefetch.h"
#include "engine/render/Graphic.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace vantrel {

/// A graphic with all that it inherits. Good until the scene next changes.
struct PlacedGraphic {
    vantrel::Graphic* Graphic;
    DrawState State;

    /// Whether a pointer at this point of the screen lands on it, however transparent it is.
    bool Catches(Vec2 point) const;
};

/// A graphic that may hide all that is drawn before it, with its place in the drawing order.
struct Cover {
    const vantrel::Graphic* Graphic;
    int SortingOrder;
};

/// The enabled graphics on the active nodes of a subtree, from back to front; with a `view`, a part of the screen, only
/// those that can show there: what is clipped out of it or faded out is left out. With a `cover` as well, the subtrees
/// all of whose graphics would come before it are left out too, and it comes first, unless it is not among them. A
/// `trail` is given what the walk reads, the nodes, their components and the lists of both, for the next walk to ask
/// for beforehand: it follows links from node to node, and between frames nothing of the scene is cached.
std::vector<PlacedGraphic> GraphicsInDrawOrder(const Node& top, const std::optional<Rect>& view = {},
                                               const std::optional<Cover>& cover = {}, Trail* trail = nullptr);

/// The frontmost graphic that catches a pointer at this point of the screen; null when there is none.
Graphic* GraphicAt(const Node& top, Vec2 point);

} // namespace vantrel
