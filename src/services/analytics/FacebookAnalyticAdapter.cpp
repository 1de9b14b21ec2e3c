/*
 * Activates Facebook's app events at start, and gives other code a helper for sending its own.
 */
#include "services/analytics/FacebookAnalyticAdapter.h"

#include "engine/core/Application.h"
#include "platform/signin/FacebookSignIn.h"

namespace vantrel {

// ActivateApp has to follow initialisation, so it is called now or handed to Init as its callback.
void FacebookAnalyticAdapter::OnInit() {
    FacebookSignIn& facebook = App().Provided<FacebookSignIn>();
    if (facebook.IsInitialized())
        facebook.ActivateApp();
    else
        facebook.Init(Callback(&facebook, &FacebookSignIn::ActivateApp));
}

void FacebookAnalyticEventHelper::Send(const std::string& name, Json::Members parameters) {
    App().Provided<FacebookSignIn>().LogAppEvent(name, std::move(parameters));
}

} // namespace vantrel
