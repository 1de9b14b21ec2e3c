#pragma once

#include "engine/core/JsonFields.h"

namespace vantrel {

/// The base of every stored document. A collection lists its own fields; the provider adds `Version` after them.
struct EntityCollection {
    /// The built-in template's is the current one.
    std::string Version;
    /// Set on loading and never stored: the document's key is Path followed by FileName.
    std::string FileName;
    std::string Path;
};

} // namespace vantrel
