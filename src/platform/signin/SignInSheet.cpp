/*
 * Collects a name and a passphrase, has the backend check them, and closes with a token or a
 * cancellation. Submit stores what was typed, and Send makes the request and starts a time-out. A
 * result closes the sheet, while an error either shows a message or starts CountDown, which ends
 * in Send again. Each of these changes passes through SetWaiting, which stops both timers before a
 * new one starts.
 */
#include "platform/signin/SignInSheet.h"

#include "engine/core/Application.h"
#include "engine/core/Text.h"
#include "engine/render/Text.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "platform/backend/BackendClient.h"

#include <algorithm>

namespace vantrel {
namespace {

constexpr double TIME_OUT_SECONDS = 10;
/// How long all told the sheet goes on asking a busy backend again by itself, before it leaves that to the player.
constexpr int BUSY_DEADLINE_SECONDS = 60;
constexpr std::string_view NO_ANSWER = "No connection. Please try again.";

/// "40 s", or whole minutes from one on, rounded up so that whoever waits them has waited long enough.
std::string WaitText(int seconds) {
    // 60 seconds read "1 min" and 61 read "2 min", while zero or less reads "1 s".
    return seconds < 60 ? fmt::format("{} s", std::max(seconds, 1)) : fmt::format("{} min", (seconds + 59) / 60);
}

} // namespace

REGISTER_COMPONENT(SignInSheet);

void SignInSheet::Open(std::string provider, SignInHandler onDone) {
    vantrel::Node& node = Instantiate("SignInSheet", App().Scene().Root());
    App().Scene().KeepOnLoad(node);
    SignInSheet& sheet = *node.GetComponent<SignInSheet>();
    sheet._provider = std::move(provider);
    sheet._onDone = std::move(onDone);
}

void SignInSheet::Bind(Binder& scene) {
    scene("InputName", _name)("InputPassphrase", _passphrase)("Status", _status);
    scene("BtnSignIn", _signIn)("BtnHide", _cancel);
}

void SignInSheet::Awake() {
    _name->OnSubmit.Add(this, [this] { _passphrase->Focus(); });
    _passphrase->OnSubmit.Add(this, &SignInSheet::Submit);
    _signIn->OnClick.Add(this, &SignInSheet::Submit);
    _cancel->OnClick.Add(this, [this] { Close({.Error = "The player cancelled"}); });
}

void SignInSheet::Submit() {
    // Covers the countdown too, so pressing again neither doubles a request nor cuts the wait
    // short.
    if (_isWaiting)
        return;
    // Only the name is trimmed. The passphrase goes out as typed, spaces included.
    const std::string_view name = Trim(_name->Text());
    if (name.empty() || _passphrase->Text().empty()) {
        SetWaiting(false, "Enter a name and a passphrase.");
        return;
    }

    // Kept apart from the fields, so a retry repeats what was submitted even if the player has
    // edited them since.
    _sent = {std::string(name), _passphrase->Text()};
    _busySeconds = 0;
    Send();
}

void SignInSheet::Send() {
    SetWaiting(true, "Signing in...");
    // Has to follow SetWaiting, which would stop it. Running out frees the form but does not
    // withdraw the request, so a late result still closes the sheet.
    _timeOut = CallAfter(TIME_OUT_SECONDS, [this] { SetWaiting(false, NO_ANSWER); });
    App().Provided<BackendClient>().Send({
        .Name = "SignIn",
        .Body = Json::Object({{"Provider", _provider}, {"Name", _sent.first}, {"Passphrase", _sent.second}}),
        .Id = BackendClient::NewCallId(),
        .OnResult = Callback(this, &SignInSheet::OnResult),
        .OnError = Callback(this, &SignInSheet::OnError),
    });
}

void SignInSheet::OnResult(const Json& result) {
    Close({.Token = result["Token"].AsString()});
}

void SignInSheet::OnError(const BackendError& error) {
    // A busy backend and too many tries for one name share an error code, so the busy case must be
    // tested first.
    if (error.Code == BackendErrorCode::TooManyTries && error.IsBusy) {
        // Nothing to do with the name: the same sign-in goes again once the backend said it would have room.
        const int wait = std::max(error.RetryAfterSeconds, 1);
        // After waits of 20 and 25 seconds, another 15 makes exactly 60 and is still taken, while
        // 20 would make 65 and ends the retries.
        if (_busySeconds + wait > BUSY_DEADLINE_SECONDS) {
            SetWaiting(false, "The server is busy.\nPlease try again later.");
            return;
        }
        // Counts the announced waits only, not the time the requests themselves take.
        _busySeconds += wait;
        CountDown(wait);
    } else if (error.Code == BackendErrorCode::TooManyTries)
        SetWaiting(false,
                   fmt::format("Too many tries for that name.\nTry again in {}.", WaitText(error.RetryAfterSeconds)));
    else if (error.Code == BackendErrorCode::InvalidNameOrPassphrase)
        SetWaiting(false, "That name has another passphrase.");
    else if (error.Code == BackendErrorCode::InvalidParams)
        // The backend says what is wrong with them, such as a blank name.
        SetWaiting(false, error.Message.empty() ? "That name or passphrase can't be used." : error.Message);
    else
        SetWaiting(false, IsForWantOfRoom(error) ? NO_ROOM_TEXT : NO_ANSWER);
}

void SignInSheet::CountDown(int seconds) {
    // A wait of 3 shows 3, 2 and 1 second, then sends.
    if (seconds <= 0) {
        Send();
        return;
    }
    SetWaiting(true, fmt::format("The server is busy.\nTrying again in {}...", WaitText(seconds)));
    _retry = CallAfter(1, [this, seconds] { CountDown(seconds - 1); });
}

void SignInSheet::SetWaiting(bool isWaiting, std::string_view status) {
    // Both timers belong to the state being left. A time-out that outlived it would replace the
    // backend's message with NO_ANSWER.
    _timeOut.Stop();
    _retry.Stop();
    _isWaiting = isWaiting;
    _status->SetText(std::string(status));
}

void SignInSheet::Close(const SignInResult& result) {
    // Once the handler is taken, a result and a cancel that fall together still give one answer.
    if (!_onDone)
        return;
    App().Post([onDone = std::exchange(_onDone, nullptr), result] { onDone(result); });
    Node().Destroy();
}

} // namespace vantrel
