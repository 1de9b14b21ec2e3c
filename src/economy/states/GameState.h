/*
 * Names the game's two states; preferences keep their numbers, so order matters.
 */
#pragma once

#include "engine/core/Enum.h"

namespace vantrel {

NAMED_ENUM(GameState, MainGame, MiniGame);

} // namespace vantrel
