#pragma once

#include <string>

/// Hides the restart that follows a restore of the player's progress behind the loading panel.
namespace vantrel::RestartGameTransitionProcessor {

void Start(const std::string& sectorId);
/// The panel calls this once it covers the screen.
void EntryAnimationCompleted();

} // namespace vantrel::RestartGameTransitionProcessor
