#pragma once

#include "platform/signin/SignInSheet.h"

namespace vantrel {

/// The second of the two social sign-ins. It answers only from Update, which its user pumps while a sign-in is open.
class AppleSignIn final : public Object {
public:
    void LoginWithAppleId(SignInHandler onDone);
    void Update();

private:
    Action _answer;
};

} // namespace vantrel
