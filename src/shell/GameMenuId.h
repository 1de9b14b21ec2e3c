#pragma once

#include "engine/core/Enum.h"

namespace vantrel {

/// The menu bar has buttons for the first four only.
NAMED_ENUM(GameMenuId, Store, Product, Home, Galaxy, Skill, Prestige);

} // namespace vantrel
