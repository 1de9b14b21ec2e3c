/*
 * Signs the player in through the shared sheet and keeps the token, which alone decides whether
 * somebody is logged in. App events go to the analytics journal.
 */
#include "platform/signin/FacebookSignIn.h"

#include "engine/core/Application.h"
#include "platform/analytics/AnalyticsJournal.h"

namespace vantrel {

void FacebookSignIn::Init(Action onInitComplete) {
    App().Post(Callback(this, [this, onInitComplete = std::move(onInitComplete)] {
        // Set first, so that the callback already sees IsInitialized as true.
        _isInitialized = true;
        onInitComplete();
    }));
}

void FacebookSignIn::LogAppEvent(const std::string& name, Json::Members parameters) {
    AnalyticsJournal::Instance().Record({AnalyticsSink::Facebook, name, Json::Object(std::move(parameters))});
}

void FacebookSignIn::LogInWithReadPermissions(const std::vector<std::string>& /*permissions*/, SignInHandler onDone) {
    SignInSheet::Open("Facebook", Callback(this, [this, onDone = std::move(onDone)](const SignInResult& result) {
                          // Stored before the handler runs, so that it sees the new state. A
                          // cancelled sign-in brings an empty token, which leaves nobody signed
                          // in.
                          _accessToken = result.Token;
                          onDone(result);
                      }));
}

} // namespace vantrel
