/*
 * Tells why the latest call failed, but withholds the cause while the backend is unreachable.
 */
#include "backend/protocol/LatestRefusal.h"

#include "platform/backend/BackendClient.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

bool LatestRefusal::IsForWantOfRoom() const {
    return _isForWantOfRoom && App().Provided<BackendClient>().IsReachable();
}

std::optional<int> LatestRefusal::SecondsUntilLoginAgain() const {
    if (!_loginAgainAt || !App().Provided<BackendClient>().IsReachable())
        return std::nullopt;
    // Rounded up and never negative: 2.1 seconds left gives 3, a moment already past gives 0.
    return std::max(static_cast<int>(std::ceil(*_loginAgainAt - App().Time())), 0);
}

} // namespace vantrel
