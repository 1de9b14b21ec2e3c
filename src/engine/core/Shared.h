#pragma once

#include "engine/core/Error.h"

#include <concepts>
#include <memory>
#include <vector>

namespace vantrel {

/// A share in a data object. It may be empty; following it then throws.
template <class T>
class Shared {
public:
    Shared() = default;
    Shared(std::nullptr_t) {}
    explicit Shared(std::shared_ptr<T> pointer) : _pointer(std::move(pointer)) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Shared(const Shared<U>& other)
        : _pointer(other.Pointer()) {}

    /// The object, or null.
    T* Get() const { return _pointer.get(); }
    explicit operator bool() const { return _pointer != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!_pointer)
            ThrowDeadLink(typeid(T*));
        return _pointer.get();
    }

    /// The same object as a derived type; empty when it is of another.
    template <class U>
    Shared<U> As() const {
        return Shared<U>(std::dynamic_pointer_cast<U>(_pointer));
    }

    const std::shared_ptr<T>& Pointer() const { return _pointer; }
    bool operator==(const Shared&) const = default;

private:
    std::shared_ptr<T> _pointer;
};

template <class T>
using SharedList = std::vector<Shared<T>>;

/// A new data object: `Share<RewardDbo>()` or `Share(RewardDbo{.Amount = 5})`.
template <class T>
Shared<T> Share(T value) {
    return Shared<T>(std::make_shared<T>(std::move(value)));
}

template <class T>
Shared<T> Share() {
    return Shared<T>(std::make_shared<T>());
}

/// A link back to a data object, which does not keep it alive. Following a dead one throws.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(const Shared<T>& target) : _target(target.Get()), _pointer(target.Pointer()) {}

    T* Get() const { return _pointer.expired() ? nullptr : _target; }
    explicit operator bool() const { return !_pointer.expired(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (_pointer.expired())
            ThrowDeadLink(typeid(T*));
        return _target;
    }

    Shared<T> Lock() const { return Shared<T>(_pointer.lock()); }
    operator Shared<T>() const { return Lock(); }

private:
    T* _target = nullptr;
    std::weak_ptr<T> _pointer;
};

/// The first object of a list that passes the test; empty when none does.
template <class T, class Test>
Shared<T> FirstWhere(const SharedList<T>& list, Test test) {
    for (const Shared<T>& item : list)
        if (test(*item))
            return item;
    return {};
}

/// The objects of a list that pass the test, in order.
template <class T, class Test>
SharedList<T> AllWhere(const SharedList<T>& list, Test test) {
    SharedList<T> found;
    for (const Shared<T>& item : list)
        if (test(*item))
            found.push_back(item);
    return found;
}

} // namespace vantrel
