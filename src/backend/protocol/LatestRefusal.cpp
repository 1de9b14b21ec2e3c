#include "backend/protocol/LatestRefusal.h"

#include "platform/backend/BackendClient.h"

namespace vantrel {

bool LatestRefusal::IsForWantOfRoom() const {
    return _isForWantOfRoom && App().Provided<BackendClient>().IsReachable();
}

} // namespace vantrel
