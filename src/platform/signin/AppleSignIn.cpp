/*
 * Holds the sheet's answer back until the next Update hands it to the caller.
 */
#include "platform/signin/AppleSignIn.h"

namespace vantrel {

void AppleSignIn::LoginWithAppleId(SignInHandler onDone) {
    // Drops an earlier sign-in's answer that Update has not handed over yet.
    _answer = nullptr;
    SignInSheet::Open("Apple", Callback(this, [this, onDone = std::move(onDone)](const SignInResult& result) {
                          _answer = [onDone, result] { onDone(result); };
                      }));
}

void AppleSignIn::Update() {
    // Emptied before the call, so the handler may start another sign-in.
    if (const Action answer = std::exchange(_answer, nullptr))
        answer();
}

} // namespace vantrel
