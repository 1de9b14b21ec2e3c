#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <utility>

namespace vantrel {

class Button;
class Json;
class Text;
class TextField;
struct BackendError;

struct SignInResult {
    std::string Token; ///< Empty when the sign-in failed. Never log it.
    std::string Error;
};

using SignInHandler = std::function<void(const SignInResult& result)>;

/// Stands in for a social network's sign-in: it asks for a name and a passphrase, which the backend checks. The first
/// sign-in under a name claims it. The sheet stays up until one is accepted or the player gives up. A backend too busy
/// for the sign-in is asked again by itself, as often as it says, for a minute at most.
class SignInSheet final : public Component {
public:
    /// Opens a sheet over everything else. `provider` is the backend's name for the network.
    static void Open(std::string provider, SignInHandler onDone);

    void Bind(Binder& scene) override;

private:
    void Awake() override;
    void Submit();
    void Send();
    void OnResult(const Json& result);
    void OnError(const BackendError& error);
    /// Says how long until the next try of a sign-in that a busy backend refused, a second at a time, and then sends
    /// it.
    void CountDown(int seconds);
    void SetWaiting(bool isWaiting, std::string_view status);
    void Close(const SignInResult& result);

    Ref<TextField> _name;
    Ref<TextField> _passphrase;
    Ref<Text> _status;
    Ref<Button> _signIn;
    Ref<Button> _cancel;
    std::string _provider;
    SignInHandler _onDone;
    Scheduled _timeOut;
    /// The next try of a sign-in that a busy backend refused.
    Scheduled _retry;
    /// The name and passphrase of the sign-in that is on its way, which the next try sends again.
    std::pair<std::string, std::string> _sent;
    /// What the backend has been waited for since the player asked, all told.
    int _busySeconds = 0;
    bool _isWaiting = false;
};

} // namespace vantrel
