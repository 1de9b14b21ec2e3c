#pragma once

#include "backend/commands/AccountCommands.h"
#include "backend/login/PlayFabLoginTypes.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vantrel {

struct LoginPlatformLinkFailedEventArgs {
    BackendErrorCode Error{};
};

struct LoginPlatformLoginPlayFabEventArgs {
    PlayFabLoginTypes LoginType{};
    BackendError Error; ///< Of a failure.
};

/// One way of proving to the backend who the player is. It reports its commands' outcomes only between Begin and End.
/// An "unlink" is a forced link: it takes the identity from another account and gives it to this one.
class LoginPlatform : public Object {
public:
    Event<> OnLoginPlatformInitializeSuccess;
    Event<> OnLoginPlatformInitializeFailed;
    /// These two are about the platform's own sign-in.
    Event<> OnLoginPlatformLoginSuccess;
    Event<> OnLoginPlatformLoginFailed;
    Event<> OnLoginPlatformLinkAccountSuccess;
    Event<LoginPlatformLinkFailedEventArgs> OnLoginPlatformLinkAccountFailed;
    /// A link was asked for while nobody is signed in.
    Event<> OnLoginPlatformLinkUnlinkAccountNotAllowed;
    Event<> OnLoginPlatformUnlinkAccountSuccess;
    Event<LoginPlatformLinkFailedEventArgs> OnLoginPlatformUnlinkAccountFailed;
    Event<LoginPlatformLoginPlayFabEventArgs> OnLoginPlatformLoginPlayFabSuccess;
    Event<LoginPlatformLoginPlayFabEventArgs> OnLoginPlatformLoginPlayFabFailed;
    Event<LoginPlatformLoginPlayFabEventArgs> OnLoginPlatformLoginPlayFabTimeOut;

    void Build() { OnInit(); }
    void Begin();
    /// Also gives up a login that still waits, whose resend could switch the account later.
    void End();

    /// Signs in to the platform itself.
    void Login() { OnLogin(); }
    void PlayFabLogin();
    void LinkAccount() { RequestLinkCommand(false); }
    void UnLinkAccount() { RequestLinkCommand(true); }

    /// What the backend is shown; empty while nobody is signed in.
    virtual std::string Credential() const = 0;
    /// Reads the documents under `keys` of the account that the identity reaches, under a login of their own that
    /// leaves the device's as it is. `onRead` gets them as the backend holds them, {"Key": {"Value": text}}, or nothing
    /// when that failed; on a bad network it may never be called.
    void ReadAside(const std::vector<std::string>& keys, std::function<void(std::optional<Json> data)> onRead);
    /// A backend login waits for its answer.
    bool IsLoggingIn() const { return _command_Login->State() == PFCommandRequestState::Waiting; }

protected:
    /// A platform without a link command is never linked.
    LoginPlatform(PlayFabLoginTypes type, std::unique_ptr<PFCommandLoginBase> login,
                  std::unique_ptr<PFCommandLinkBase> link);

    virtual void OnInit() {}
    virtual void OnEnd() {}
    virtual void OnLogin() {}
    virtual void OnPlayFabLoginSuccess(const LoginResult& /*result*/) {}
    virtual void OnLinkNotAllowed() {}

private:
    void RequestLinkCommand(bool forceLink);
    void OnRequestSuccess_Login(const PFCommandLoginBase::SuccessEventArgs& args);
    void OnRequestFail_Login(const PFCommandLoginBase::FailEventArgs& args);
    void OnRequestTimeOut_Login();
    void OnRequestSuccess_Link(const PFCommandLinkBase::SuccessEventArgs& args);
    void OnRequestFail_Link(const PFCommandLinkBase::FailEventArgs& args);
    void OnRequestTimeOut_Link(const PFCommandLinkBase::TimeOutEventArgs& args);

    PlayFabLoginTypes _type;
    std::unique_ptr<PFCommandLoginBase> _command_Login;
    std::unique_ptr<PFCommandLinkBase> _command_Link;
};

} // namespace vantrel
