#pragma once

#include "economy/states/GameState.h"

/// Carries out a switch of the game's state behind the loading panel.
namespace vantrel::StateTransitionProcessor {

void Start(GameState state);
/// The panel calls this once it covers the screen.
void EntryAnimationCompleted();

} // namespace vantrel::StateTransitionProcessor
