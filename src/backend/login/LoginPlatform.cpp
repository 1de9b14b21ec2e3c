/*
 * Sends a platform's credential to the backend as a login or a link, and turns the outcome into
 * events. Begin connects the handlers to the commands and End disconnects them, so requests belong
 * between the two. ReadAside stays outside this path: it sends a login call of its own together
 * with a data request and answers through a callback.
 */
#include "backend/login/LoginPlatform.h"

#include "backend/PlayFabDataStore.h"
#include "engine/core/Text.h"
#include "framework/log/ZLog.h"
#include "platform/backend/BackendClient.h"

namespace vantrel {

LoginPlatform::LoginPlatform(PlayFabLoginTypes type, std::unique_ptr<PFCommandLoginBase> login,
                             std::unique_ptr<PFCommandLinkBase> link)
    : _type(type), _command_Login(std::move(login)), _command_Link(std::move(link)) {}

void LoginPlatform::Begin() {
    if (_command_Link)
        _command_Link->Subscribe(this, &LoginPlatform::OnRequestSuccess_Link, &LoginPlatform::OnRequestFail_Link,
                                 &LoginPlatform::OnRequestTimeOut_Link);
    _command_Login->Subscribe(this, &LoginPlatform::OnRequestSuccess_Login, &LoginPlatform::OnRequestFail_Login,
                              &LoginPlatform::OnRequestTimeOut_Login);
}

void LoginPlatform::End() {
    OnEnd();
    if (_command_Link)
        _command_Link->Unsubscribe(this);
    // Unsubscribed before the cancel, so that nothing the cancel may report reaches the handlers.
    _command_Login->Unsubscribe(this);
    _command_Login->Cancel();
}

void LoginPlatform::PlayFabLogin() {
    // A social identity only reaches the account that it was linked to.
    _command_Login->Request({.Credential = Credential(), .CreateAccount = _type == PlayFabLoginTypes::Custom});
}

void LoginPlatform::ReadAside(const std::vector<std::string>& keys,
                              std::function<void(std::optional<Json> data)> onRead) {
    if (Credential().empty()) {
        // This answer comes before ReadAside returns, so the caller must have its own state ready
        // before the call.
        onRead(std::nullopt);
        return;
    }
    auto [name, body] = _command_Login->Call({.Credential = Credential()});
    Json::Items names;
    for (const std::string& key : keys)
        names.emplace_back(key);
    App().Provided<BackendClient>().SendAside(
        {.Name = std::move(name), .Body = std::move(body), .Id = BackendClient::NewCallId()},
        {.Name = "GetUserData",
         .Body = Json::Object({{"Keys", Json::Array(std::move(names))}}),
         .Id = BackendClient::NewCallId(),
         .OnResult = Callback(this, [onRead](const Json& result) { onRead(result["Data"]); }),
         .OnError = Callback(this, [onRead](const BackendError&) { onRead(std::nullopt); })});
}

void LoginPlatform::RequestLinkCommand(bool forceLink) {
    if (!_command_Link)
        return;
    if (Credential().empty()) {
        OnLinkNotAllowed();
        // LoginService answers this event by starting the platform's sign-in.
        OnLoginPlatformLinkUnlinkAccountNotAllowed();
        return;
    }
    ZLog::Log("Request Account Link: Force Link Status:" + ToString(forceLink), ZLogName::PlayFab);
    // ForceLink comes back with the outcome's arguments, which is how the handlers below tell an
    // unlink from a link.
    _command_Link->Request({.Token = Credential(), .ForceLink = forceLink});
}

void LoginPlatform::OnRequestSuccess_Login(const PFCommandLoginBase::SuccessEventArgs& args) {
    // A success without a player id is handled as a failure, before anything is marked as logged
    // in.
    if (args.Result.PlayFabId.empty()) {
        OnRequestFail_Login({{BackendErrorCode::MalformedReply, "The reply names no player"}, args.Request});
        return;
    }
    OnPlayFabLoginSuccess(args.Result);
    PlayFabDataStore::Instance().LoggedIn = true;
    PlayFabDataStore::SetPlayFabId(args.Result.PlayFabId);
    // Raised last, so that listeners already find LoggedIn and the player id set.
    OnLoginPlatformLoginPlayFabSuccess({.LoginType = _type});
}

void LoginPlatform::OnRequestFail_Login(const PFCommandLoginBase::FailEventArgs& args) {
    OnLoginPlatformLoginPlayFabFailed({.LoginType = _type, .Error = args.Error});
}

void LoginPlatform::OnRequestTimeOut_Login() {
    OnLoginPlatformLoginPlayFabTimeOut({.LoginType = _type});
}

void LoginPlatform::OnRequestSuccess_Link(const PFCommandLinkBase::SuccessEventArgs& args) {
    (args.Request.ForceLink ? OnLoginPlatformUnlinkAccountSuccess : OnLoginPlatformLinkAccountSuccess)();
}

void LoginPlatform::OnRequestFail_Link(const PFCommandLinkBase::FailEventArgs& args) {
    (args.Request.ForceLink ? OnLoginPlatformUnlinkAccountFailed : OnLoginPlatformLinkAccountFailed)({args.Error.Code});
}

// A timeout is reported as a failed link. Its code is not one of those that LoginService reads as
// a claimed identity, so it does not lead to the question of which game to keep.
void LoginPlatform::OnRequestTimeOut_Link(const PFCommandLinkBase::TimeOutEventArgs& args) {
    OnRequestFail_Link({{.Code = BackendErrorCode::CloudScriptExecutionTimeLimitExceeded}, args.Request});
}

} // namespace vantrel
