#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace vantrel {

/// A broken invariant or unusable input. It ends the callback in which it is thrown, never the game.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A class's name as written in the code, without its namespace.
std::string TypeName(const std::type_info& type);

/// Thrown by Ref, Shared and Weak when they are followed to nothing.
[[noreturn]] void ThrowDeadLink(const std::type_info& pointerType);

} // namespace vantrel
