#pragma once

#include <string>

namespace vantrel {

/// A random id in 8-4-4-4-12 hexadecimal digits. It does not come from the game's seeded generator, so no run repeats
/// it.
std::string NewGuid();

} // namespace vantrel
