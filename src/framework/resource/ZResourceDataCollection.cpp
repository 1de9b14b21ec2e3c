/*
 * Answers where a listed template lies, with its folder given relative to the root.
 */
#include "framework/resource/ZResourceDataCollection.h"

#include "engine/core/Application.h"
#include "engine/scene/Templates.h"

#include <filesystem>

namespace vantrel::ZResourceDataCollection {

constexpr std::string_view ROOT = "scenes";

std::optional<ZResourceData> Get(std::string_view resourceName) {
    if (!Templates::Instance().Has(resourceName))
        return std::nullopt;
    const std::string name(resourceName);
    const std::filesystem::path file = Templates::Instance().PathOf(name);
    // `scenes/ui/Shop.xml` gives `ui`, and `scenes/Shop.xml` gives an empty folder. A bare file
    // name skips the step, which would turn it into `..`.
    const std::filesystem::path folder = file.has_parent_path() ? file.lexically_relative(ROOT).parent_path() : "";
    return ZResourceData{file.extension(), name, folder};
}

int GetCount() {
    return static_cast<int>(Templates::Instance().Names().size());
}

std::string RootPath() {
    return App().AssetPath(ROOT);
}

} // namespace vantrel::ZResourceDataCollection
