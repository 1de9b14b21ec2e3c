/*
 * Cuts outlines into convex pieces by clipping ears, and draws a convex outline around a sprite's
 * opaque pixels. The sign of an area carries the direction of the corners. Clipping works
 * anticlockwise only, so ConvexPieces turns a clockwise outline round before IsConvex and IsEar
 * see it.
 */
#include "engine/physics/Outline.h"

#include <array>

namespace vantrel::Outline {
namespace {

/// Positive when the way from a over b to c turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    // This is twice the triangle's signed area: (0, 0), (2, 0), (2, 2) gives 2 * 2 - 0 * 2 = 4 for
    // an area of 2.
    return (b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X);
}

std::vector<Vec2> TriangleAt(const std::vector<Vec2>& corners, size_t index) {
    return {corners[(index + corners.size() - 1) % corners.size()], corners[index],
            corners[(index + 1) % corners.size()]};
}

bool IsConvex(const std::vector<Vec2>& corners) {
    for (size_t i = 0; i < corners.size(); ++i)
        if (Area(TriangleAt(corners, i)) < 0)
            return false;
    return true;
}

/// An ear is a corner that can be cut off: it points outward, and no other corner lies in it.
bool IsEar(const std::vector<Vec2>& corners, size_t index) {
    const std::vector<Vec2> ear = TriangleAt(corners, index);
    const auto intrudes = [&](Vec2 point) {
        // A point on the ear's edge counts as inside. The ear's own corners are left out by value,
        // and so are duplicates of them elsewhere in the outline.
        return std::ranges::count(ear, point) == 0 && Turn(ear[0], ear[1], point) >= 0 &&
               Turn(ear[1], ear[2], point) >= 0 && Turn(ear[2], ear[0], point) >= 0;
    };
    return Area(ear) > 0 && std::ranges::none_of(corners, intrudes);
}

} // namespace

// Sums a fan of triangles from the first corner. In a hollow shape some count negative and cancel
// what the others cover too much. Fewer than three corners give 0.
float Area(const std::vector<Vec2>& corners) {
    float area = 0;
    for (size_t i = 2; i < corners.size(); ++i)
        area += Turn(corners[0], corners[i - 1], corners[i]) / 2;
    return area;
}

std::vector<std::vector<Vec2>> ConvexPieces(std::vector<Vec2> corners) {
    if (Area(corners) == 0)
        return {};
    if (Area(corners) < 0)
        std::ranges::reverse(corners);

    std::vector<std::vector<Vec2>> pieces;
    // A convex outline with too many corners is clipped as well: ten corners become two triangles
    // and a piece of eight.
    while (corners.size() > MOST_CORNERS || !IsConvex(corners)) {
        size_t ear = 0;
        while (ear < corners.size() && !IsEar(corners, ear))
            ++ear;
        // An outline that crosses itself can run out of ears. The pieces cut so far are then
        // discarded, so a caller gets the whole shape or none.
        if (ear == corners.size())
            return {};
        pieces.push_back(TriangleAt(corners, ear));
        corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    pieces.push_back(std::move(corners));
    return pieces;
}

std::vector<Vec2> Around(const Sprite& sprite) {
    // The opaque pixel that lies farthest in each direction, anticlockwise.
    constexpr std::array<Vec2, MOST_CORNERS> DIRECTIONS{
        {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}};
    const PixelRect area = sprite.Data()->Area;
    const PixelView pixels = sprite.Data()->Page->Pixels(area);
    std::vector<Vec2> corners;
    for (int y = 0; y < area.Height && !pixels.IsEmpty(); ++y) {
        for (int x = 0; x < area.Width; ++x) {
            if (pixels.At(x, y).A < 128)
                continue;
            // The pixel's centre, with y turned to run upward: in an area 10 high, row 0 lies at
            // 9.5.
            const Vec2 point{static_cast<float>(x) + 0.5f, static_cast<float>(area.Height - y) - 0.5f};
            // Only the first opaque pixel has an effect here: it becomes the start for all eight
            // directions.
            corners.resize(MOST_CORNERS, point);
            for (size_t i = 0; i < MOST_CORNERS; ++i)
                if (const Vec2 gain = (point - corners[i]) * DIRECTIONS[i]; gain.X + gain.Y > 0)
                    corners[i] = point;
        }
    }
    // One pixel is often the farthest in several neighbouring directions, and would repeat.
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    for (Vec2& corner : corners)
        corner = {corner.X / sprite.Size().X, corner.Y / sprite.Size().Y};
    return Area(corners) > 0 ? corners : std::vector<Vec2>{};
}

} // namespace vantrel::Outline
