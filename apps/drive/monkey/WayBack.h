#pragma once

namespace vantrel {

class HeadlessHost;

/// Goes from wherever the player is to the planet, by the buttons that plainly lead out and by following the tutorial.
/// Throws when ten minutes are not enough.
void WalkBackToPlanet(HeadlessHost& game);

} // namespace vantrel
