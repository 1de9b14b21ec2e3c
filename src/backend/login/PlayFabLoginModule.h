#pragma once

#include "backend/login/LoginPlatform.h"
#include "backend/service/PlayFabModule.h"
#include "engine/core/Ref.h"

namespace vantrel {

/// Logs in and links through one login platform at a time, and passes on what that one reports.
class PlayFabLoginModule final : public PlayFabModule {
public:
    /// The login attempt is over, however it ended.
    Event<> OnPlayFabLoginModuleReadyEvent;
    /// Logged in, and `PlayFabDataStore::LastPlayerLoginGuid` reaches the account. After a social login that takes
    /// another call, so this event, or the failed one, then follows the ready event.
    Event<> OnPlayFabLoginSuccessEvent;
    Event<> OnPlayFabLoginFailedEvent;
    Event<> OnPlayFabLoginTimeOutEvent;

    Event<> OnLoginPlatformInitializeSuccessEvent;
    Event<> OnLoginPlatformInitializeFailedEvent;
    Event<> OnLoginPlatformLoginSuccessEvent;
    Event<> OnLoginPlatformLoginFailedEvent;
    Event<> OnLoginPlatformLinkAccountSuccessEvent;
    Event<LoginPlatformLinkFailedEventArgs> OnLoginPlatformLinkAccountFailedEvent;
    Event<> OnLoginPlatformUnlinkSuccessEvent;
    Event<LoginPlatformLinkFailedEventArgs> OnLoginPlatformUnlinkFailedEvent;
    Event<> OnLoginPlatformLinkUnlinkAccountNotAllowedEvent;

    /// Custom for a text that names no type.
    static PlayFabLoginTypes ConvertStringToRequestType(std::string_view value);

    /// Logs in to the backend. On a social platform where nobody is signed in, it opens the sign-in instead.
    void Login(PlayFabLoginTypes loginType);
    /// A backend login waits for its answer. Only the current platform can have one.
    bool IsLoggingIn() const { return _currentLoginPlatform && _currentLoginPlatform->IsLoggingIn(); }
    /// After a device login that the backend was too busy for, as when its address has made too many new accounts
    /// lately: the seconds that it asked the game to wait before it logs in again. 0 after any other outcome.
    int BusyLoginWait() const { return _busyLoginWait; }
    void LoginToPlatform(PlayFabLoginTypes loginType);
    void LinkAccount(PlayFabLoginTypes linkType);
    void UnLinkAccount(PlayFabLoginTypes linkType);
    /// Reads documents of the account that the current platform's identity reaches: `LoginPlatform::ReadAside`.
    void ReadAside(const std::vector<std::string>& keys, std::function<void(std::optional<Json> data)> onRead);

private:
    void OnBuild() override;

    /// Makes a platform the current one. Where this device has none of that type, reports a failed sign-in instead.
    bool SwitchTo(PlayFabLoginTypes type);
    /// The same, but Custom keeps the current platform.
    bool SwitchToSocial(PlayFabLoginTypes type);
    void AddEvents(LoginPlatform& platform);
    template <class Arguments>
    void PassOn(LoginPlatform& platform, Event<Arguments>& from, Event<Arguments>& to);

    void OnLoginSuccess(const LoginPlatformLoginPlayFabEventArgs& args);
    void OnLoginFailed(const LoginPlatformLoginPlayFabEventArgs& args);
    void OnLoginTimeOut();
    void OnAccountInfo(const PFCommand_AccountInfoGet::SuccessEventArgs& args);
    void OnAccountInfoMissing();

    std::map<PlayFabLoginTypes, std::unique_ptr<LoginPlatform>> _platforms;
    Ref<LoginPlatform> _currentLoginPlatform;
    int _busyLoginWait = 0;
    PFCommand_AccountInfoGet _command_AccountInfoGet;
};

} // namespace vantrel
