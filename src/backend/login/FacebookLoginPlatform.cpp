/*
 * Signs the player in through the Facebook SDK and offers its access token as the credential.
 * Initialization and sign-in both answer through callbacks, which ask the SDK for its state and
 * raise the matching success or failure event. A login needs an initialized SDK.
 */
#include "backend/login/FacebookLoginPlatform.h"

#include "engine/core/Application.h"
#include "framework/log/ZLog.h"
#include "platform/signin/FacebookSignIn.h"

namespace vantrel {
namespace {

FacebookSignIn& Sdk() {
    return App().Provided<FacebookSignIn>();
}

void Log(std::string_view text) {
    ZLog::Log(text, ZLogName::PlayFab);
}

} // namespace

FacebookLoginPlatform::FacebookLoginPlatform()
    : LoginPlatform(PlayFabLoginTypes::Facebook, std::make_unique<PFCommand_Login_Facebook>(),
                    std::make_unique<PFCommand_Link_Facebook>()) {}

std::string FacebookLoginPlatform::Credential() const {
    return Sdk().AccessToken();
}

void FacebookLoginPlatform::OnInit() {
    if (Sdk().IsInitialized()) {
        Log("LoginPlatform: Facebook: Already initialized, signal an app activation App Event");
        Sdk().ActivateApp();
        // Takes the same way out as a fresh start, so listeners hear of success in both cases.
        OnInitComplete();
    } else {
        Log("LoginPlatform: Facebook: Initalize Started the Facebook SDK");
        Sdk().Init(Callback(this, &FacebookLoginPlatform::OnInitComplete));
    }
}

void FacebookLoginPlatform::OnInitComplete() {
    if (Sdk().IsInitialized()) {
        Log("LoginPlatform: Facebook: Initalize completed");
        OnLoginPlatformInitializeSuccess();
    } else {
        Log("LoginPlatform: Facebook: Initalize failed");
        OnLoginPlatformInitializeFailed();
    }
}

void FacebookLoginPlatform::OnLogin() {
    if (!Sdk().IsInitialized()) {
        // Only the initialization is started here. Whoever wants the sign-in has to ask again once
        // the initialize event arrives, as LoginService does.
        OnInit();
        return;
    }
    // An old session would make the IsLoggedIn check in OnAuthComplete succeed even if the new
    // attempt failed.
    if (Sdk().IsLoggedIn())
        Sdk().LogOut();
    Sdk().LogInWithReadPermissions({"public_profile", "email", "user_friends"},
                                   Callback(this, &FacebookLoginPlatform::OnAuthComplete));
}

void FacebookLoginPlatform::OnAuthComplete(const SignInResult& result) {
    if (Sdk().IsLoggedIn()) {
        Log("Facebook: Auth Complete!");
        Log("Logging into PlayFab...");
        OnLoginPlatformLoginSuccess();
    } else {
        Log(fmt::format("Facebook Auth Failed: {}\n", result.Error));
        OnLoginPlatformLoginFailed();
    }
}

} // namespace vantrel
