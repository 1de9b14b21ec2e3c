/*
 * Counts a place in the constructor and gives it back in the destructor, both under the owner's
 * mutex, so the owner must outlive its places.
 */
#include "server/core/LargeCalls.h"

#include "server/core/CallError.h"

#include <fmt/core.h>

namespace vantrel::server {

LargeCalls::Place::Place(LargeCalls& owner, std::int64_t player, const std::string& address)
    : _owner(owner), _account(address.empty() ? "" : fmt::format("account {}", player)), _address(address) {
    const std::scoped_lock lock(_owner._mutex);
    const auto held = [&](const std::string& share) {
        const auto found = _owner._held.find(share);
        return found == _owner._held.end() ? 0 : found->second;
    };
    const bool isFree = _owner._running < PLACES &&
                        (_address.empty() || (held(_account) < ACCOUNT_SHARE && held(_address) < ADDRESS_SHARE));
    // Thrown before any count is raised, since the destructor doesn't run for a constructor that
    // throws.
    if (!isFree)
        throw CallError::Busy("The backend is busy", RETRY);
    ++_owner._running;
    if (!_address.empty()) {
        ++_owner._held[_account];
        ++_owner._held[_address];
    }
}

LargeCalls::Place::~Place() {
    const std::scoped_lock lock(_owner._mutex);
    --_owner._running;
    if (_address.empty())
        return;
    // Dropping a share at zero keeps the map to two entries at most for each running place.
    for (const std::string& share : {_account, _address})
        if (const auto found = _owner._held.find(share); --found->second == 0)
            _owner._held.erase(found);
}

} // namespace vantrel::server
