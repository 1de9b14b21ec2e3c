#pragma once

#include "backend/login/LoginPlatform.h"

namespace vantrel {

class ZTimer;
struct SignInResult;

/// Logs in and links with an Apple identity, on a device that offers that sign-in. Its token is kept in memory only.
class AppleLoginPlatform final : public LoginPlatform {
public:
    AppleLoginPlatform();

    std::string Credential() const override;

private:
    void OnInit() override;
    void OnEnd() override { StopPumping(); }
    void OnLogin() override;
    void OnLinkNotAllowed() override;
    void OnSignedIn(const SignInResult& result);
    void StopPumping();

    Shared<ZTimer> _timer; ///< Pumps the library while a sign-in is open.
};

} // namespace vantrel
