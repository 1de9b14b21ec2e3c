#pragma once

#include <string>

/// What the system says about the machine.
namespace vantrel::DeviceInfo {

std::string OperatingSystem();
std::string Name();
std::string Model();
/// What an advertising network reports, and the game writes, when the locale names no region.
inline constexpr const char* UNKNOWN_REGION = "ZZ";

/// Two capital letters, from the locale settings; `UNKNOWN_REGION` when none of them names a region.
std::string RegionName();

} // namespace vantrel::DeviceInfo
