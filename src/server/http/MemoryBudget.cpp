/*
 * Books every grant's change of size in one tally under a mutex, refusing growth past the limits.
 */
#include "server/http/MemoryBudget.h"

#include <algorithm>
#include <utility>

namespace vantrel::server {

bool MemoryBudget::Grant::Resize(std::size_t size) {
    if (!_budget.Move(_size, size))
        return false;
    _size = size;
    return true;
}

std::size_t MemoryBudget::TakePeak() {
    const std::scoped_lock lock(_mutex);
    return std::exchange(_peak, _used);
}

bool MemoryBudget::Move(std::size_t from, std::size_t to) {
    const bool wasLarge = from > SMALL;
    const bool isLarge = to > SMALL;
    const std::scoped_lock lock(_mutex);
    // Shrinking skips the checks, so a grant's destructor can't be refused.
    if (to > from) {
        // A holding already large is itself in the count, hence 1.
        const bool isAlone = isLarge && _largeHoldings == (wasLarge ? 1 : 0);
        // Of 48 MiB, large holdings may grow until 32 are used, small ones until 48.
        if (_used + (to - from) > (isLarge ? _total - _smallShare : _total) && !isAlone)
            return false;
    }
    _used = _used + to - from;
    _peak = std::max(_peak, _used);
    _largeHoldings += static_cast<int>(isLarge) - static_cast<int>(wasLarge);
    return true;
}

} // namespace vantrel::server
