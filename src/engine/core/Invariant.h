#pragma once

#include "engine/core/Error.h"

#include <fmt/format.h>

#include <string_view>

namespace vantrel {

/// Whether this build checks the invariants that cost too much to check as players play: the debug builds do, and a
/// release build, which defines NDEBUG, does not.
#ifdef NDEBUG
inline constexpr bool CHECKS_INVARIANTS = false;
#else
inline constexpr bool CHECKS_INVARIANTS = true;
#endif

/// In a build that checks invariants, throws when `holds` finds the one that is named broken. Elsewhere it is never
/// called, and costs nothing.
template <class Holds>
void CheckInvariant(std::string_view invariant, const Holds& holds) {
    if constexpr (CHECKS_INVARIANTS) {
        if (!holds())
            throw Error(fmt::format("Broken invariant: {}", invariant));
    }
}

} // namespace vantrel
