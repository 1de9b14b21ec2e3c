/*
 * Signs the player in with Apple and keeps the identity token as the credential for the backend.
 * OnLogin starts a timer that keeps calling the sign-in library's Update, and OnSignedIn or OnEnd
 * stops it. OnInit has to run first, because it creates the timer that the other steps use
 * unchecked.
 */
#include "backend/login/AppleLoginPlatform.h"

#include "backend/PlayFabDataStore.h"
#include "framework/log/ZLog.h"
#include "framework/timer/TimerContainer.h"
#include "platform/signin/AppleSignIn.h"

namespace vantrel {
namespace {

constexpr double PUMP_CYCLE_SECONDS = 60;

} // namespace

AppleLoginPlatform::AppleLoginPlatform()
    : LoginPlatform(PlayFabLoginTypes::Apple, std::make_unique<PFCommand_Login_Apple>(),
                    std::make_unique<PFCommand_Link_Apple>()) {}

std::string AppleLoginPlatform::Credential() const {
    return PlayFabDataStore::Instance().AppleIdentityToken;
}

void AppleLoginPlatform::OnInit() {
    // Not "PFCommand_Link_Apple", which is the link command's own timer.
    _timer = TimerContainer::Instance().CreateServiceTimer("AppleLoginPlatform");
    OnLoginPlatformInitializeSuccess();
}

void AppleLoginPlatform::OnLogin() {
    // Drops the handler of an earlier attempt, which would otherwise call Update a second time on
    // each tick.
    StopPumping();
    _timer->OnTick.Add(this, [] { App().Provided<AppleSignIn>().Update(); });
    _timer->StartTimer(Config::TIMER_DEFAULT_INTERVAL, PUMP_CYCLE_SECONDS, true);
    App().Provided<AppleSignIn>().LoginWithAppleId(Callback(this, &AppleLoginPlatform::OnSignedIn));
}

void AppleLoginPlatform::OnLinkNotAllowed() {
    ZLog::Log("Apple Identitiy Token is null", ZLogName::PlayFab);
}

void AppleLoginPlatform::OnSignedIn(const SignInResult& result) {
    StopPumping();
    if (result.Token.empty()) {
        ZLog::Error("Apple Login Account failed", ZLogName::PlayFab);
        OnLoginPlatformLoginFailed();
        return;
    }
    // Stored before the success event, since a listener may send the link at once and reads the
    // token through Credential.
    PlayFabDataStore::Instance().AppleIdentityToken = result.Token;
    ZLog::Log("Apple Login Account successfully", ZLogName::PlayFab);
    OnLoginPlatformLoginSuccess();
}

void AppleLoginPlatform::StopPumping() {
    _timer->StopTimer(false);
    _timer->OnTick.RemoveAll(this);
}

} // namespace vantrel
