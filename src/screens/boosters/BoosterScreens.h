#pragma once

#include "engine/animation/Tween.h"

#include <string>

namespace vantrel {

class Slider;

/// What the booster screens have in common.
namespace BoosterScreens {

/// Moves a bar at an even pace, and ends any earlier move. With no time it is there at once.
Tween MoveBar(Slider& bar, double value, float seconds = 0);
/// Takes a screen's handlers off all of the booster manager's events.
void StopListening(const Object* screen);

} // namespace BoosterScreens
} // namespace vantrel
