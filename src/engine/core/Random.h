#pragma once

#include <cstdint>

namespace vantrel {

/// A seeded generator (SplitMix64) that gives the same numbers on every platform. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    std::uint64_t Next() {
        std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return bits ^ (bits >> 31);
    }

    /// From 0 up to, but not including, 1.
    double Value() { return static_cast<double>(Next() >> 11) * 0x1p-53; }

    /// From `min` up to, but not including, `max`; `min` when there is nothing between.
    int Range(int min, int max) {
        if (max <= min)
            return min;
        const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
        return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
    }

    float Range(float min, float max) { return min + (max - min) * static_cast<float>(Value()); }

private:
    std::uint64_t _state;
};

} // namespace vantrel
