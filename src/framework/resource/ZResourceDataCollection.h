#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantrel {

/// Where a built-in resource lies.
struct ZResourceData {
    std::string Type; ///< The file's extension, with its dot.
    std::string Name;
    std::string Path; ///< The folder below the root; empty for the root itself.

    std::string Location() const { return Path.empty() ? Name : Path + '/' + Name; }
};

/// The names of the built-in resources: the templates, which the engine lists when it starts, each name once.
namespace ZResourceDataCollection {

std::optional<ZResourceData> Get(std::string_view resourceName);
int GetCount();
std::string RootPath();

} // namespace ZResourceDataCollection
} // namespace vantrel
