#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Scene.h"

namespace vantrel {

NAMED_ENUM(ScreenOrientation, Portrait = 1, PortraitUpsideDown, LandscapeLeft, LandscapeRight);

/// The portrait viewport, in design units whatever the window's size.
struct Screen {
    static Screen& Instance();

    static Vec2 Size();

    // The host keeps these up to date.
    Rect SafeArea{{}, DESIGN_SIZE}; ///< The part that no notch or system bar covers.
    float Dpi = 160;                ///< Design units to the inch.
    ScreenOrientation Orientation = ScreenOrientation::Portrait;

    // The game sets these, and the host follows.
    int TargetFrameRate = 60;
    bool NeverSleep = false;
};

} // namespace vantrel
