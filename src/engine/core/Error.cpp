/*
 * Turns the compiler's mangled type names into short readable ones for error texts, and throws the
 * error for a link followed to nothing.
 */
#include "engine/core/Error.h"

#include "engine/core/Text.h"

#include <cxxabi.h>

#include <cstdlib>

namespace vantrel {

std::string TypeName(const std::type_info& type) {
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    const std::string name = readable ? readable : type.name();
    // The demangler's buffer comes from malloc; free also accepts the null of a failed demangling.
    std::free(readable);
    return ReplaceAll(ReplaceAll(name, "vantrel::", ""), "(anonymous namespace)::", "");
}

void ThrowDeadLink(const std::type_info& pointerType) {
    throw Error("Followed an empty or dead link to a " + ReplaceAll(TypeName(pointerType), "*", ""));
}

} // namespace vantrel
