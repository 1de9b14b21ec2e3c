#pragma once

#include "platform/signin/SignInSheet.h"

#include <vector>

namespace vantrel {

/// The first of the two social sign-ins. It remembers who is signed in until the game ends.
class FacebookSignIn final : public Object {
public:
    void Init(Action onInitComplete);
    bool IsInitialized() const { return _isInitialized; }
    /// Tells the network that the game is in use. The stand-in has nobody to tell.
    void ActivateApp() {}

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
