#include "platform/DeviceInfo.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#include <cstdlib>

namespace vantrel::DeviceInfo {
namespace {

utsname System() {
    utsname system{};
    uname(&system);
    return system;
}

} // namespace

std::string OperatingSystem() {
    const utsname system = System();
    return fmt::format("{} {}", system.sysname, system.release);
}

std::string Name() {
    return System().nodename;
}

std::string Model() {
    return System().machine;
}

std::string RegionName() {
    for (const char* variable : {"LC_ALL", "LANG"}) {
        const char* value = std::getenv(variable);
        const std::string_view locale = value ? value : "";
        if (const size_t separator = locale.find('_'); separator != std::string_view::npos)
            return std::string(locale.substr(separator + 1, 2));
    }
    return {};
}

} // namespace vantrel::DeviceInfo
