#include "platform/StandIns.h"

#include "engine/core/Application.h"
#include "platform/backend/BackendClient.h"
#include "platform/haptics/Haptics.h"
#include "platform/signin/AppleSignIn.h"
#include "platform/signin/FacebookSignIn.h"

namespace vantrel {

void ProvideStandIns(std::shared_ptr<BackendClient> backend) {
    App().Provide(std::move(backend));
    App().Provide(std::make_shared<FacebookSignIn>());
    App().Provide(std::make_shared<AppleSignIn>());
    App().Provide(std::make_shared<Haptics>());
    // TODO(#6): ads, analytics, notifications and haptics.
}

} // namespace vantrel
