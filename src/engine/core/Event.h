#pragma once

#include "engine/core/Object.h"

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

namespace vantrel {

/// The handler list behind every Event, whatever it carries.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;

    /// Removes the latest subscription of this method of this object, if there is one.
    template <class Owner, class Method>
    void Remove(const Owner* owner, Method method) {
        Erase(owner->Life(), BytesOf(method));
    }

    /// Removes all of an object's handlers, lambdas included.
    void RemoveAll(const Object* owner);
    void Clear() { _handlers.reset(); }
    bool HasHandlers() const;

protected:
    using MethodBytes = std::array<char, 2 * sizeof(void*)>;

    struct Handler {
        Lifetime Owner;
        void (*Call)(const Handler& handler, const void* argument) = nullptr;
        void* Target = nullptr;
        MethodBytes Method{};
        std::shared_ptr<void> Closure;
    };

    template <class Method>
    static MethodBytes BytesOf(Method method) {
        static_assert(std::is_member_function_pointer_v<Method> && sizeof(Method) == sizeof(MethodBytes));
        MethodBytes bytes;
        std::memcpy(bytes.data(), &method, sizeof method);
        return bytes;
    }

    void Append(Handler handler);
    void Dispatch(const void* argument) const;

private:
    void Erase(const Lifetime& owner, const MethodBytes& method);
    std::vector<Handler> LivingHandlers() const;

    // Replaced, never changed, so that a raise can walk the list it started with.
    std::shared_ptr<const std::vector<Handler>> _handlers;
};

/// A synchronous, ordered, re-entrant multicast event that carries one argument or none.
/// A handler may leave the argument out. It is dropped when its owner dies.
template <class Argument = void>
class Event : public EventBase {
public:
    /// Subscribes a method, or a lambda that lives as long as `owner`. Adding twice calls twice.
    template <class Owner, class Function>
    void Add(Owner* owner, Function function) {
        Handler handler{.Owner = owner->Life()};
        if constexpr (std::is_member_function_pointer_v<Function>) {
            handler.Target = owner;
            handler.Method = BytesOf(function);
            handler.Call = &CallMethod<Owner, Function>;
        } else {
            handler.Closure = std::make_shared<Function>(std::move(function));
            handler.Call = &CallClosure<Function>;
        }
        Append(std::move(handler));
    }

    void operator()() const requires std::is_void_v<Argument> { Dispatch(nullptr); }

    template <class A = Argument>
    void operator()(const std::type_identity_t<A>& argument) const {
        Dispatch(&argument);
    }

private:
    template <class Owner, class Method>
    static void CallMethod(const Handler& handler, [[maybe_unused]] const void* argument) {
        Method method;
        std::memcpy(&method, handler.Method.data(), sizeof method);
        Owner* owner = static_cast<Owner*>(handler.Target);
        if constexpr (std::is_invocable_v<Method, Owner*>)
            (owner->*method)();
        else
            (owner->*method)(*static_cast<const Argument*>(argument));
    }

    template <class Function>
    static void CallClosure(const Handler& handler, [[maybe_unused]] const void* argument) {
        Function& function = *static_cast<Function*>(handler.Closure.get());
        if constexpr (std::is_invocable_v<Function>)
            function();
        else
            function(*static_cast<const Argument*>(argument));
    }
};

} // namespace vantrel
