#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace vantrel {

/// The machine's cores, counted once: each count reads a file of the system's.
inline size_t Cores() {
    static const size_t cores = std::max(1U, std::thread::hardware_concurrency());
    return cores;
}

/// Calls `work` with each index below `count`, on this thread and on others beside it, up to `threads` in all and no
/// more than there are cores, and returns once every call has. Each thread takes the next index that is left, so long
/// and short calls share themselves out.
template <class Work>
void SideBySide(size_t count, size_t threads, const Work& work) {
    std::atomic<size_t> next = 0;
    const auto take = [&] {
        for (size_t index = 0; (index = next++) < count;)
            work(index);
    };
    std::vector<std::jthread> helpers;
    for (size_t helper = 1; helper < std::min({threads, count, Cores()}); ++helper)
        helpers.emplace_back(take);
    take();
}

} // namespace vantrel
