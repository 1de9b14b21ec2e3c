#pragma once

#include "engine/core/Math.h"

namespace vantrel {

/// A rectangle in world units, edges included.
struct MovementLimits {
    float MinX = 0;
    float MaxX = 0;
    float MinY = 0;
    float MaxY = 0;

    constexpr bool InLimits(Vec2 point) const {
        return MinX <= point.X && point.X <= MaxX && MinY <= point.Y && point.Y <= MaxY;
    }
};

} // namespace vantrel
