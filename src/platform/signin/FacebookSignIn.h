#pragma once

#include "engine/core/Json.h"
#include "platform/signin/SignInSheet.h"

#include <vector>

namespace vantrel {

/// The first of the two social sign-ins. It remembers who is signed in until the game ends.
class FacebookSignIn final : public Object {
public:
    void Init(Action onInitComplete);
    bool IsInitialized() const { return _isInitialized; }
    /// Tells the network that the game is in use.
    void ActivateApp() { LogAppEvent("activate_app", {}); }
    /// The stand-in writes app events to the analytics journal.
    void LogAppEvent(const std::string& name, Json::Members parameters);

    /// The stand-in knows nothing about the player, so it has no use for the permissions.
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, SignInHandler onDone);
    void LogOut() { _accessToken.clear(); }
    bool IsLoggedIn() const { return !_accessToken.empty(); }
    /// Empty while nobody is signed in.
    const std::string& AccessToken() const { return _accessToken; }

private:
    std::string _accessToken;
    bool _isInitialized = false;
};

} // namespace vantrel
