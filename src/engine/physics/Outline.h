#pragma once

#include "engine/assets/Sprite.h"

/// An outline is the corners of a shape, in order either way round.
namespace vantrel::Outline {

constexpr size_t MOST_CORNERS = 8;

/// Positive when the corners run anticlockwise.
float Area(const std::vector<Vec2>& corners);

/// Convex shapes of at most MOST_CORNERS that make up the outline; none when it encloses nothing.
std::vector<std::vector<Vec2>> ConvexPieces(std::vector<Vec2> corners);

/// A convex outline of a sprite's opaque pixels, in shares of its rectangle; none when it has too few.
std::vector<Vec2> Around(const Sprite& sprite);

} // namespace vantrel::Outline
