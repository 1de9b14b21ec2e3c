#pragma once

#include <string>

/// Carries the player to another sector behind the loading panel.
namespace vantrel::SectorTransitionProcessor {

void Start(const std::string& sectorId);
/// The panel calls this once it covers the screen.
void EntryAnimationCompleted();
/// From the start of a travel until the player is in the other sector, or has turned back. The sector that the
/// player leaves is not on screen meanwhile, though it runs on until then.
bool IsUnderWay();

} // namespace vantrel::SectorTransitionProcessor
