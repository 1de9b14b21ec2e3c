#pragma once

#include "engine/core/Enum.h"

namespace vantrel {

/// The menu bar has buttons for the first four only.
NAMED_ENUM(GameMenuId, Store, Product, Home, Galaxy, Skill, Prestige);
/// The sections of the store.
NAMED_ENUM(GameSubMenuId, FreeGift, Boost, GalaxyCash, SectorCash, Offers);

struct GameMenuViewBtnClickEventArgs {
    GameMenuId MenuId{};
};

struct GameMenuShowEventArgs {
    GameMenuId MenuId{};
};

struct GameMenuHideEventArgs {
    GameMenuId MenuId{};
};

} // namespace vantrel
