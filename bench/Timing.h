#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace vantrel {

/// The seconds that `work` takes.
double SecondsOf(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The middle of `values`, or the upper of the two middle ones; there must be some.
inline double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

} // namespace vantrel
