#pragma once

#include <string_view>

namespace vantrel::MiniGameConfig {

// The worker whose purchase unlocks the claw machine.
constexpr std::string_view MINI_GAME_INDICATOR_SHOW_SECTOR_ID = "1";
constexpr int MINI_GAME_INDICATOR_SHOW_FACTORY_INDEX = 0;
constexpr int MINI_GAME_INDICATOR_SHOW_WORKER_INDEX = 2;

} // namespace vantrel::MiniGameConfig
