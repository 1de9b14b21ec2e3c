/*
 * Folds values one by one into 64 bits; each step builds on the last, so the same values in
 * another order give another key.
 */
#pragma once

#include "engine/core/Math.h"

#include <bit>
#include <concepts>
#include <cstdint>

namespace vantrel {

/// Mixes values into the key of a cached picture.
class Hash {
public:
    template <class... Values>
    Hash& Add(const Values&... values) {
        (Mix(values), ...);
        return *this;
    }

    std::uint64_t Value() const { return _value; }

private:
    void Mix(std::integral auto value) {
        _value = (_value ^ static_cast<std::uint64_t>(value)) * 0x9E3779B97F4A7C15;
        // Multiplying carries changes only upwards, so the high half is folded back into the low.
        _value ^= _value >> 32;
    }
    void Mix(const void* address) { Mix(std::bit_cast<std::uintptr_t>(address)); }
    // Taken by bit pattern, so 0 and -0 differ.
    void Mix(float value) { Mix(std::bit_cast<std::uint32_t>(value)); }
    void Mix(Vec2 value) { Add(value.X, value.Y); }
    void Mix(Color value) { Add(value.R, value.G, value.B, value.A); }

    std::uint64_t _value = 0xCBF29CE484222325;
};

} // namespace vantrel
