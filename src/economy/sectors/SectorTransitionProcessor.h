#pragma once

#include <string>

/// Carries the player to another sector behind the loading panel.
namespace vantrel::SectorTransitionProcessor {

void Start(const std::string& sectorId);
/// The panel calls this once it covers the screen.
void EntryAnimationCompleted();

} // namespace vantrel::SectorTransitionProcessor
