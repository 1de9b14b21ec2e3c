#pragma once

#include "framework/lifecycle/ZService.h"

#include <string_view>

namespace vantrel {

struct Element;

/// Finds templates by their short names. The game's service adds the asset groups.
class ZResourceService : public ZServiceBehaviour {
public:
    /// A built-in template; null, after an error line, when it is not listed or does not load.
    const Element* GetResource(std::string_view resourceName) const;
    /// A template of a loaded asset group; null when there is none.
    virtual const Element* GetViewAsset(std::string_view mainKey, std::string_view key) = 0;
};

} // namespace vantrel
