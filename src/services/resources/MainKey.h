#pragma once

#include <string_view>

/// The labels of the asset groups. The game builds a sector's with `ResourceUtil::GetMainKey_Sector`.
namespace vantrel::MainKey {

constexpr std::string_view Sector_1 = "Sector_1";
constexpr std::string_view Sector_2 = "Sector_2";
constexpr std::string_view Common = "Common";
constexpr std::string_view ClawMachine = "ClawMachine";

} // namespace vantrel::MainKey
