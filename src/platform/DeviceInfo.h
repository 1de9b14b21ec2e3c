#pragma once

#include <string>

/// What the system says about the machine.
namespace vantrel::DeviceInfo {

std::string OperatingSystem();
std::string Name();
std::string Model();
/// Two letters, from the locale; empty when it names no region.
std::string RegionName();

} // namespace vantrel::DeviceInfo
