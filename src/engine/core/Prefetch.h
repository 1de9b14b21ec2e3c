#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vantrel {

/// Bytes in a line of the processor's cache.
inline constexpr std::size_t CACHE_LINE_BYTES = 64;

/// Asks the processor for the line that holds a byte, and goes on without waiting for it. The compiler takes a bare
/// prefetch for a statement without effect and drops a loop of them, so on this kind of processor it is asked for in
/// the processor's own words. Asking never faults, even for memory that has been freed since.
inline void PrefetchLine(const void* at) {
#if defined(__x86_64__)
    asm volatile("prefetcht0 (%0)" : : "r"(at));
#else
    __builtin_prefetch(at);
#endif
}

/// Asks for the lines that hold `bytes` from `first` on. Between frames the caches go to other work, so a frame that
/// reads one short run of memory after another waits on each in turn; asked for at once, they arrive together.
inline void Prefetch(const void* first, std::size_t bytes) {
    if (bytes == 0)
        return;
    // Each line from the first byte's on, and the last byte's, which may lie in a line of its own.
    const auto* at = static_cast<const std::byte*>(first);
    for (std::size_t offset = 0; offset < bytes; offset += CACHE_LINE_BYTES)
        PrefetchLine(at + offset);
    PrefetchLine(at + bytes - 1);
}

/// As `Prefetch`, for `rows` runs of `rowBytes` each, `stride` bytes apart: the rows of a part of a picture.
inline void PrefetchRows(const void* first, std::size_t rowBytes, int rows, std::ptrdiff_t stride) {
    const auto* row = static_cast<const std::byte*>(first);
    for (int y = 0; y < rows; ++y, row += stride)
        Prefetch(row, rowBytes);
}

/// What one pass over memory read here and there, so that the next pass asks for all of it before it reads it again.
class Trail {
public:
    void Note(const void* first, std::size_t bytes) { _reads.push_back({first, static_cast<std::uint32_t>(bytes)}); }
    /// Asks for all that was noted, which may since have been freed.
    void Fetch() const {
        for (const Read& read : _reads)
            Prefetch(read.First, read.Bytes);
    }
    void Clear() { _reads.clear(); }

private:
    struct Read {
        const void* First;
        std::uint32_t Bytes;
    };
    std::vector<Read> _reads;
};

} // namespace vantrel
