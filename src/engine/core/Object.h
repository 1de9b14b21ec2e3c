#pragma once

#include <utility>

namespace vantrel {

/// Tells whether an Object still exists. Cheap to copy; for the frame's thread only.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime& other) : Lifetime(other._state) {}
    Lifetime(Lifetime&& other) noexcept : _state(std::exchange(other._state, nullptr)) {}
    Lifetime& operator=(Lifetime other) noexcept {
        std::swap(_state, other._state);
        return *this;
    }
    ~Lifetime() {
        if (_state && --_state->Watchers == 0)
            Free(_state);
    }

    bool IsAlive() const { return _state && _state->Alive; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Object;
    struct State {
        int Watchers = 0;
        bool Alive = true;
    };

    explicit Lifetime(State* state) : _state(state) {
        if (_state)
            ++_state->Watchers;
    }
    static void Free(State* state);

    State* _state = nullptr;
};

/// Base of everything with an identity: what a Ref points at and what subscribes to an Event.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const Lifetime& Life() const { return _life; }

private:
    Lifetime _life;
};

} // namespace vantrel
