#include "platform/StandIns.h"

#include "engine/core/Application.h"
#include "platform/backend/BackendClient.h"

namespace vantrel {

void ProvideStandIns(std::shared_ptr<BackendClient> backend) {
    App().Provide(std::move(backend));
    // TODO(#6): ads, analytics, notifications and haptics.
}

} // namespace vantrel
