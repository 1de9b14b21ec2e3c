#pragma once

#include "engine/core/Shared.h"

#include <string>
#include <string_view>

namespace vantrel {

/// A sound among the built assets. Its samples are read only when a device first plays it.
struct AudioClip {
    /// Empty when there is none of that name.
    static Shared<AudioClip> Find(std::string_view name);

    std::string Name;
    std::string Path;
};

} // namespace vantrel
