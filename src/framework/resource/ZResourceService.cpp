/*
 * Looks a template up in two steps, so that an unlisted name and a listed template that fails to
 * load print different errors. The data from the first step serves only to give the location in
 * the second message.
 */
#include "framework/resource/ZResourceService.h"

#include "engine/core/Console.h"
#include "engine/scene/Templates.h"
#include "framework/resource/ZResourceDataCollection.h"

namespace vantrel {

const Element* ZResourceService::GetResource(std::string_view resourceName) const {
    const std::optional<ZResourceData> data = ZResourceDataCollection::Get(resourceName);
    if (!data) {
        Console::Error(fmt::format("ResourceData is NULL: (ResourceName: {})", resourceName));
        return nullptr;
    }
    try {
        return &Templates::Instance().Get(resourceName);
    } catch (const Error& mistake) {
        Console::Error(fmt::format("Resource not found: (Location: {})\n{}", data->Location(), mistake.what()));
        return nullptr;
    }
}

} // namespace vantrel
