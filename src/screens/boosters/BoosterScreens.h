#pragma once

#include "data/booster/BoosterDbo.h"
#include "engine/animation/Tween.h"

namespace vantrel {

class Slider;

/// What the booster screens have in common.
namespace BoosterScreens {

/// Moves a bar at an even pace, and ends any earlier move. With no time it is there at once.
Tween MoveBar(Slider& bar, double value, float seconds = 0);
/// Takes a screen's handlers off all of the booster manager's events.
void StopListening(const Object* screen);

SharedList<BoosterGroupDbo> ActiveGroups(BoosterType type);
/// The number after a small "x".
std::string MultiplierText(std::string_view multiplier);

/// In place of all open popups.
void ShowNoInternet();
/// Leaves all popups for the store's boosters. False while the store is starting or cannot be reached.
bool OpenStore();

} // namespace BoosterScreens
} // namespace vantrel
