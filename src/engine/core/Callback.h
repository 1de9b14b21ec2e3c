#pragma once

#include "engine/core/Object.h"

#include <functional>
#include <type_traits>

namespace vantrel {

using Action = std::function<void()>;

/// A method or lambda as a callable that does nothing once `owner` is gone. Use it for whatever is called later.
template <class Owner, class Function>
auto Callback(Owner* owner, Function function) {
    // NOLINTNEXTLINE(clang-diagnostic-unused-lambda-capture): a method is called on the owner, a lambda is not
    return [owner, life = owner->Life(), function = std::move(function)](auto&&... arguments) {
        if (!life.IsAlive())
            return;
        if constexpr (std::is_member_function_pointer_v<Function>)
            (owner->*function)(std::forward<decltype(arguments)>(arguments)...);
        else
            function(std::forward<decltype(arguments)>(arguments)...);
    };
}

} // namespace vantrel
