/*
 * Carries out each login, sign-in and link through one current platform and raises that platform's
 * news as the module's own events. The platforms are built once and all stay subscribed, so a
 * check at the moment of raising drops what a platform that is no longer current reports. A
 * backend login ends in success, failure or time-out. A device login succeeds at once, while a
 * social one first asks for the account's custom id and stores it before it reports success.
 */
#include "backend/login/PlayFabLoginModule.h"

#include "backend/PlayFabDataStore.h"
#include "backend/login/CustomLoginPlatform.h"
#include "backend/login/FacebookLoginPlatform.h"
#include "engine/core/Guid.h"
#include "framework/log/ZEventExtension.h"
#include "framework/log/ZLog.h"

#include <algorithm>

namespace vantrel {
namespace {

using ZEventExtension::Raise;

/// The longest that the game waits, as a busy backend asks, before it logs in again by itself: as long as the backend
/// service's own check, which would log in again then anyway.
constexpr int MAX_BUSY_LOGIN_WAIT = 60;

/// A random GUID and the day. It is a credential, so it does not come from the game's seeded generator.
std::string NewLoginGuid() {
    // The month comes first and nothing is padded: 5 March 2024 gives the GUID followed by
    // "-3/5/2024 12:00:00 AM". The time of day is fixed text.
    const DateTime today = DateTime::UtcNow();
    return fmt::format("{}-{}/{}/{} 12:00:00 AM", NewGuid(), today.Month(), today.Day(), today.Year());
}

void LogLogin(const std::string& outcome) {
    ZLog::Log("Step-4: PlayFabService.PlayFabLoginModule.RequestCommand -> Login: " + outcome,
              ZLogName::DataInitialize);
}

} // namespace

PlayFabLoginTypes PlayFabLoginModule::ConvertStringToRequestType(std::string_view value) {
    return ParseEnum<PlayFabLoginTypes>(value).value_or(PlayFabLoginTypes::Custom);
}

void PlayFabLoginModule::Login(PlayFabLoginTypes loginType) {
    // Made only where none is stored, since a new id would no longer reach the account of the old
    // one.
    if (PlayFabDataStore::PlayerLoginGuid().empty())
        PlayFabDataStore::SetPlayerLoginGuid(NewLoginGuid());
    // A read still open from an earlier social login would otherwise report that login's outcome
    // in the middle of this one.
    _command_AccountInfoGet.Cancel();
    if (!SwitchTo(loginType))
        return;
    // Without a credential only the sign-in starts. Its success is passed on as an event, and
    // nothing here goes on to the backend login by itself.
    if (_currentLoginPlatform->Credential().empty())
        _currentLoginPlatform->Login();
    else
        _currentLoginPlatform->PlayFabLogin();
}

void PlayFabLoginModule::LoginToPlatform(PlayFabLoginTypes loginType) {
    if (SwitchToSocial(loginType))
        _currentLoginPlatform->Login();
}

void PlayFabLoginModule::LinkAccount(PlayFabLoginTypes linkType) {
    if (SwitchToSocial(linkType))
        _currentLoginPlatform->LinkAccount();
}

void PlayFabLoginModule::UnLinkAccount(PlayFabLoginTypes linkType) {
    if (SwitchToSocial(linkType))
        _currentLoginPlatform->UnLinkAccount();
}

void PlayFabLoginModule::ReadAside(const std::vector<std::string>& keys,
                                   std::function<void(std::optional<Json> data)> onRead) {
    // With no current platform the callback runs before this returns, so a caller gets its answer
    // either way.
    if (_currentLoginPlatform)
        _currentLoginPlatform->ReadAside(keys, std::move(onRead));
    else
        onRead(std::nullopt);
}

// A build for a device that offers Apple's sign-in adds an AppleLoginPlatform here.
void PlayFabLoginModule::OnBuild() {
    _platforms[PlayFabLoginTypes::Custom] = std::make_unique<CustomLoginPlatform>();
    _platforms[PlayFabLoginTypes::Facebook] = std::make_unique<FacebookLoginPlatform>();
    for (const auto& [type, platform] : _platforms) {
        AddEvents(*platform);
        platform->Build();
    }
    // A failed call and a timed-out one share a handler, so a social login is reported as failed
    // in both cases.
    _command_AccountInfoGet.Subscribe(this, &PlayFabLoginModule::OnAccountInfo,
                                      &PlayFabLoginModule::OnAccountInfoMissing,
                                      &PlayFabLoginModule::OnAccountInfoMissing);
}

// For a type missing from the map, such as Apple here, the current platform stays as it was.
// Choosing the current platform again skips its End but still calls Begin.
bool PlayFabLoginModule::SwitchTo(PlayFabLoginTypes type) {
    const auto chosen = _platforms.find(type);
    if (chosen == _platforms.end()) {
        Raise(OnLoginPlatformLoginFailedEvent, this);
        return false;
    }
    LoginPlatform* platform = chosen->second.get();
    if (_currentLoginPlatform && _currentLoginPlatform != platform)
        _currentLoginPlatform->End();
    // Set before Begin, so that what the platform raises from within Begin already passes the
    // check in PassOn.
    _currentLoginPlatform = platform;
    platform->Begin();
    return true;
}

// With Custom, after a Facebook login, the call goes to Facebook again without another Begin. If
// no platform has been chosen yet, it returns false and raises nothing.
bool PlayFabLoginModule::SwitchToSocial(PlayFabLoginTypes type) {
    return type == PlayFabLoginTypes::Custom ? static_cast<bool>(_currentLoginPlatform) : SwitchTo(type);
}

template <class Arguments>
void PlayFabLoginModule::PassOn(LoginPlatform& platform, Event<Arguments>& from, Event<Arguments>& to) {
    // The references outlive the subscription's use: the platform belongs to this module's map and
    // the target event is a member.
    const auto raise = [this, &platform, &to](const auto&... args) {
        if (_currentLoginPlatform == &platform)
            Raise(to, this, args...);
    };
    // An event without arguments calls its handler with none, so the pack is empty; the others
    // need a handler with exactly one typed parameter.
    if constexpr (std::is_void_v<Arguments>)
        from.Add(this, raise);
    else
        from.Add(this, [raise](const Arguments& args) { raise(args); });
}

void PlayFabLoginModule::AddEvents(LoginPlatform& platform) {
    PassOn(platform, platform.OnLoginPlatformInitializeSuccess, OnLoginPlatformInitializeSuccessEvent);
    PassOn(platform, platform.OnLoginPlatformInitializeFailed, OnLoginPlatformInitializeFailedEvent);
    PassOn(platform, platform.OnLoginPlatformLoginSuccess, OnLoginPlatformLoginSuccessEvent);
    PassOn(platform, platform.OnLoginPlatformLoginFailed, OnLoginPlatformLoginFailedEvent);
    PassOn(platform, platform.OnLoginPlatformLinkUnlinkAccountNotAllowed,
           OnLoginPlatformLinkUnlinkAccountNotAllowedEvent);
    PassOn(platform, platform.OnLoginPlatformLinkAccountSuccess, OnLoginPlatformLinkAccountSuccessEvent);
    PassOn(platform, platform.OnLoginPlatformLinkAccountFailed, OnLoginPlatformLinkAccountFailedEvent);
    PassOn(platform, platform.OnLoginPlatformUnlinkAccountSuccess, OnLoginPlatformUnlinkSuccessEvent);
    PassOn(platform, platform.OnLoginPlatformUnlinkAccountFailed, OnLoginPlatformUnlinkFailedEvent);

    // These three are handled here instead of passed on, because the module's state has to change
    // before its own events go out.
    platform.OnLoginPlatformLoginPlayFabSuccess.Add(this, &PlayFabLoginModule::OnLoginSuccess);
    platform.OnLoginPlatformLoginPlayFabFailed.Add(this, &PlayFabLoginModule::OnLoginFailed);
    platform.OnLoginPlatformLoginPlayFabTimeOut.Add(this, &PlayFabLoginModule::OnLoginTimeOut);
}

void PlayFabLoginModule::OnLoginSuccess(const LoginPlatformLoginPlayFabEventArgs& args) {
    _busyLoginWait = 0;
    // After a social login the ready event does not wait for the account info; OnAccountInfo or
    // OnAccountInfoMissing gives the outcome.
    if (args.LoginType == PlayFabLoginTypes::Custom)
        Raise(OnPlayFabLoginSuccessEvent, this);
    else
        _command_AccountInfoGet.Request();
    Raise(OnPlayFabLoginModuleReadyEvent, this);
}

void PlayFabLoginModule::OnLoginFailed(const LoginPlatformLoginPlayFabEventArgs& args) {
    LogLogin("Fail\n" + args.Error.Message);
    PlayFabDataStore::Instance().LoggedIn = false;
    const bool isBusy = args.LoginType == PlayFabLoginTypes::Custom && args.Error.IsBusy;
    // Set before the events, so that their listeners can read BusyLoginWait. A busy device login
    // that asks for 0 seconds waits 1, one that asks for 20 waits 20, and one that asks for 300
    // waits 60.
    _busyLoginWait = isBusy ? std::clamp(args.Error.RetryAfterSeconds, 1, MAX_BUSY_LOGIN_WAIT) : 0;
    Raise(OnPlayFabLoginFailedEvent, this);
    Raise(OnPlayFabLoginModuleReadyEvent, this);
}

void PlayFabLoginModule::OnLoginTimeOut() {
    _busyLoginWait = 0;
    LogLogin("TimeOut\n");
    PlayFabDataStore::Instance().LoggedIn = false;
    Raise(OnPlayFabLoginTimeOutEvent, this);
    Raise(OnPlayFabLoginModuleReadyEvent, this);
}

void PlayFabLoginModule::OnAccountInfo(const PFCommand_AccountInfoGet::SuccessEventArgs& args) {
    const std::string customId = args.Result.CustomId();
    // An empty id counts as no answer, which keeps the stored login id from being overwritten with
    // nothing.
    if (customId.empty()) {
        OnAccountInfoMissing();
        return;
    }
    PlayFabDataStore::Instance().LastPlayerLoginGuid = customId;
    Raise(OnPlayFabLoginSuccessEvent, this);
}

// Raises no ready event, since OnLoginSuccess sees to that.
void PlayFabLoginModule::OnAccountInfoMissing() {
    ZLog::Error("Playfab didn't send requested account info data", ZLogName::PlayFab);
    Raise(OnPlayFabLoginFailedEvent, this);
}

} // namespace vantrel
