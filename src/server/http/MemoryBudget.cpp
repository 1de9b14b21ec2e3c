#include "server/http/MemoryBudget.h"

namespace vantrel::server {

bool MemoryBudget::Grant::Resize(std::size_t size) {
    if (size > _size && !_budget.Take(size - _size, size))
        return false;
    if (size < _size)
        _budget.Give(_size - size);
    _size = size;
    return true;
}

bool MemoryBudget::Take(std::size_t more, std::size_t holding) {
    const std::size_t ceiling = holding <= SMALL ? _total : _total - _smallShare;
    std::size_t used = _used;
    do {
        if (used + more > ceiling)
            return false;
    } while (!_used.compare_exchange_weak(used, used + more));
    for (std::size_t peak = _peak; peak < used + more && !_peak.compare_exchange_weak(peak, used + more);) {
    }
    return true;
}

} // namespace vantrel::server
