#pragma once

#include <string>
#include <string_view>

namespace vantrel {

/// A random id in 8-4-4-4-12 hexadecimal digits. It does not come from the game's seeded generator, so no run repeats
/// it.
std::string NewGuid();
/// Whether the text has that form, in lower case.
bool IsGuid(std::string_view text);

} // namespace vantrel
