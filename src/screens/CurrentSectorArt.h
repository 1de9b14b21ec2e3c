#pragma once

#include "engine/assets/Sprite.h"

namespace vantrel {

class SectorCashIconComponent;

/// The pictures with which a popup takes on the look of the sector that is on screen.
namespace CurrentSectorArt {

/// Empty when the sector has none of that name.
Sprite GetSprite(std::string_view key);
/// One of those that every sector has under its own name, such as "Ground_Tiled_".
Sprite GetScenery(std::string_view prefix);
void ShowCoin(SectorCashIconComponent& icon, bool isOutlined);

} // namespace CurrentSectorArt
} // namespace vantrel
