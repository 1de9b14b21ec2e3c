#pragma once

#include "engine/assets/Sprite.h"

#include <string_view>

namespace vantrel {

/// From the current sector's asset group; empty when it has none of that name.
Sprite SectorSprite(std::string_view name);
Sprite SectorMaterial(std::string_view name);

} // namespace vantrel
