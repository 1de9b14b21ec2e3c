#pragma once

#include "backend/login/LoginPlatform.h"

namespace vantrel {

struct SignInResult;

/// Logs in and links with a Facebook identity.
class FacebookLoginPlatform final : public LoginPlatform {
public:
    FacebookLoginPlatform();

    std::string Credential() const override;

private:
    void OnInit() override;
    void OnLogin() override;
    void OnInitComplete();
    void OnAuthComplete(const SignInResult& result);
};

} // namespace vantrel
