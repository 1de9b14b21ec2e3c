#pragma once

#include <cstddef>
#include <mutex>

namespace vantrel::server {

/// The bytes that all connections may hold at once: request bodies as they arrive, their inflation and replies that
/// wait to be taken. A connection asks for more as its holding grows and is refused when the budget can't spare it, so
/// a crowd, from however many addresses, can't take more of the server's memory than this, and is what gets refused.
///
/// A holding that stays small may spend all of the budget, and a larger one only what leaves the small ones their
/// share: nearly every call that a player makes is small, and must not wait for the few that carry a cloud save. The
/// one large holding that there is at a time may grow past that share, so that a cloud save larger than it is still
/// served, once nothing else large is held. Any thread may ask.
class MemoryBudget {
public:
    /// Bytes in all, and the largest holding that counts as small.
    static constexpr std::size_t TOTAL = 48 << 20;
    static constexpr std::size_t SMALL = 64 << 10;

    /// A third of `total` is kept for small holdings.
    explicit MemoryBudget(std::size_t total = TOTAL) : _total(total), _smallShare(total / 3) {}
    MemoryBudget(const MemoryBudget&) = delete;
    MemoryBudget& operator=(const MemoryBudget&) = delete;

    /// What one connection holds of a budget, given back when it is resized down or destroyed. For one thread at a
    /// time; it must not outlive its budget.
    class Grant {
    public:
        explicit Grant(MemoryBudget& budget) : _budget(budget) {}
        ~Grant() { Resize(0); }
        Grant(const Grant&) = delete;
        Grant& operator=(const Grant&) = delete;

        /// Holds `size` bytes in all from now on. False, holding what it did, when the budget can't spare them.
        bool Resize(std::size_t size);
        std::size_t Size() const { return _size; }

    private:
        MemoryBudget& _budget;
        std::size_t _size = 0;
    };

    std::size_t Total() const { return _total; }
    /// The most that was held at once since the last call, which starts the count again from what is held now.
    std::size_t TakePeak();

private:
    /// Moves a holding of `from` bytes to `to`; false when it would grow and the budget can't spare that.
    bool Move(std::size_t from, std::size_t to);

    const std::size_t _total;
    const std::size_t _smallShare;
    std::mutex _mutex;
    std::size_t _used = 0;
    std::size_t _peak = 0;
    int _largeHoldings = 0;
};

} // namespace vantrel::server
