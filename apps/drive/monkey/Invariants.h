#pragma once

namespace vantrel {

class HeadlessHost;

/// What holds whatever the player does. Each check throws when it does not.
namespace Invariants {

/// No cash, gems, minerals, price or level is negative or not finite.
void CheckAmounts();
/// No text in the scene shows such a number either.
void CheckTexts();
/// The player has the gems that the backend counts. Needs a working network.
void CheckGems(HeadlessHost& game);

} // namespace Invariants
} // namespace vantrel
