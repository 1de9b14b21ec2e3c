#include "platform/DeviceInfo.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace vantrel::DeviceInfo {
namespace {

utsname System() {
    utsname system{};
    uname(&system);
    return system;
}

/// The two letters after the language, as in "sv_SE.UTF-8" or "de_at@euro"; none in "C", "POSIX" or "en".
std::string RegionOf(const char* locale) {
    const std::string_view text = locale ? locale : "";
    const size_t separator = text.find('_');
    if (separator == std::string_view::npos)
        return {};
    std::string region(text.substr(separator + 1, text.find_first_of(".@", separator) - separator - 1));
    if (region.size() != 2 ||
        !std::ranges::all_of(region, [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
        return {};
    std::ranges::transform(region, region.begin(),
                           [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); });
    return region;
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
    // A setting earlier in the list stands over the later ones, but one without a region, such as "C", hides none.
    for (const char* variable :
         {"LC_ALL", "LC_CTYPE", "LC_NUMERIC", "LC_TIME", "LC_COLLATE", "LC_MONETARY", "LC_MESSAGES", "LC_PAPER",
          "LC_NAME", "LC_ADDRESS", "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION", "LANG"}) {
        if (std::string region = RegionOf(std::getenv(variable)); !region.empty())
            return region;
    }
    return UNKNOWN_REGION;
}

} // namespace vantrel::DeviceInfo
