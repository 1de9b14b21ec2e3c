#pragma once

#include "backend/login/LoginPlatform.h"

namespace vantrel {

/// Logs in with the device's own login id. A new id opens a new account.
class CustomLoginPlatform final : public LoginPlatform {
public:
    CustomLoginPlatform();

    std::string Credential() const override;

private:
    void OnPlayFabLoginSuccess(const LoginResult& result) override;
};

} // namespace vantrel
