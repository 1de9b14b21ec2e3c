/*
 * Sends calls to the backend, keeps the player's session and renews it when its ticket is refused.
 * `Send` routes logins to `LogIn`, which stores the session, and gives other calls the current
 * ticket. `SendAside` uses a login for one call without touching the session. Everything ends in
 * `Transmit`, which wraps the call as JSON and hands the reply to `OnResult` or `OnError`.
 */
#include "platform/backend/BackendClient.h"

#include "engine/core/Application.h"

#include <fmt/core.h>

#include <random>
#include <variant>

namespace vantrel {
namespace {

// A result object wins over an error object, and a reply with neither counts as malformed. An
// error may omit the waiting time and the busy mark: they then read as 0 and false.
std::variant<Json, BackendError> ReadReply(const std::string& text) {
    try {
        const Json reply = Json::Parse(text);
        if (reply["Result"].IsObject())
            return reply["Result"];
        if (const Json& error = reply["Error"]; error.IsObject()) {
            const Json& wait = error["RetryAfterSeconds"];
            const Json& isBusy = error["IsBusy"];
            return BackendError{BackendErrorCode{error["Code"].AsInt()}, error["Message"].AsString(),
                                wait.IsNull() ? 0 : wait.AsInt(), isBusy.IsBool() && isBusy.AsBool()};
        }
    } catch (const JsonError&) {
        // Not passed on: its message may quote a ticket.
    }
    return BackendError{BackendErrorCode::MalformedReply, "The backend's reply could not be read"};
}

} // namespace

BackendClient::BackendClient(std::unique_ptr<BackendTransport> transport)
    : _network(std::move(transport), App().Settings().Seed) {}

std::shared_ptr<BackendClient> BackendClient::Connect(const std::string& location, TransportMode mode,
                                                      std::string_view account) {
    // Only a location with a scheme goes over HTTP. Anything else opens an embedded backend, and
    // only there does `account` matter.
    const bool isUrl = location.find("://") != std::string::npos;
    return std::make_shared<BackendClient>(isUrl ? MakeHttpTransport(location, mode)
                                                 : MakeEmbeddedTransport(OpenEmbeddedBackend(location, account), mode));
}

std::string BackendClient::NewCallId() {
    // Not the game's seeded generator: a second run would be given the first run's replies.
    std::random_device entropy;
    return fmt::format("{:08x}{:08x}{:08x}", entropy(), entropy(), entropy());
}

void BackendClient::Send(BackendCall call) {
    if (call.Name.starts_with("LoginWith")) {
        LogIn(std::move(call));
        return;
    }
    // The original call stays whole inside the error handler, ready to be sent again, because
    // `Transmit` empties the body of the one it gets.
    BackendCall attempt = call;
    // The session is captured as it is now: if another login succeeds before the refusal arrives,
    // the renewal still concerns the account that made the call. Without a session there is
    // nothing to renew, and the error goes to the caller.
    attempt.OnError = [this, session = _session, call = std::move(call)](const BackendError& error) {
        if (session && error.Code == BackendErrorCode::NotAuthenticated)
            RenewAndResend(session, call);
        else
            call.OnError(error);
    };
    Transmit(std::move(attempt), _session ? _session->Ticket : "");
}

void BackendClient::SendAside(BackendCall login, BackendCall call) {
    // Whichever of the two calls fails, the caller hears of it through the second one's handler.
    login.OnError = call.OnError;
    login.OnResult = [this, call = std::move(call)](const Json& result) {
        const Json& ticket = result["SessionTicket"];
        if (ticket.IsString() && !ticket.AsString().empty())
            Transmit(call, ticket.AsString());
        else
            call.OnError({BackendErrorCode::MalformedReply, "The login's reply holds no ticket"});
    };
    Transmit(std::move(login), "");
}

void BackendClient::LogIn(BackendCall login) {
    // Noted when sending, not when answered. If login A is followed by B, A's reply is turned away
    // even if it arrives before B's.
    _latestLoginId = login.Id;
    BackendCall attempt = login;
    attempt.OnResult = [this, login = std::move(login)](Json result) {
        // The late reply to a login that was given up must not switch the account.
        if (login.Id != _latestLoginId) {
            login.OnError({BackendErrorCode::NotAuthenticated, "A later login has replaced this one"});
            return;
        }
        // A new object instead of a changed one, because calls under way still hold the old
        // session. The login's name and body are kept so that it can be repeated.
        _session = std::make_shared<Session>(
            Session{login.Name, login.Body, result["PlayFabId"].AsString(), result["SessionTicket"].AsString()});
        result.Set("SessionTicket", nullptr); // The game logs its replies.
        login.OnResult(result);
    };
    Transmit(std::move(attempt), "");
}

// Repeats the session's login and then the refused call, with its own id unchanged. Both go
// through `Transmit` and not `Send`, so a second refusal reaches the caller instead of starting
// another renewal, and `_latestLoginId` stays as it is.
void BackendClient::RenewAndResend(const std::shared_ptr<Session>& session, const BackendCall& call) {
    const auto resend = [this, session, call](const Json& result) {
        // A social identity may have been moved to another account since.
        if (result["PlayFabId"].AsString() != session->PlayerId) {
            call.OnError({BackendErrorCode::NotAuthenticated, "The login no longer reaches this account"});
            return;
        }
        // Written into the shared session, so later calls in it use the new ticket as well.
        session->Ticket = result["SessionTicket"].AsString();
        Transmit(call, session->Ticket);
    };
    // The login needs a fresh id, or it could be given the reply to the earlier one, with the old
    // ticket.
    Transmit({session->LoginName, session->LoginBody, NewCallId(), resend, call.OnError}, "");
}

void BackendClient::Transmit(BackendCall call, const std::string& ticket) {
    Json request = Json::Object({{"Call", call.Name}, {"Id", call.Id}, {"Body", std::exchange(call.Body, {})}});
    if (!ticket.empty())
        request.Set("Ticket", ticket);

    // Shared by all copies of the callback, so that only the first reply counts and a repeated one
    // is ignored.
    const auto answered = std::make_shared<bool>(false);
    _network.Send(request.Dump(), Callback(this, [answered, call = std::move(call)](const std::string& text) {
                      if (std::exchange(*answered, true))
                          return;
                      const auto reply = ReadReply(text);
                      if (const auto* error = std::get_if<BackendError>(&reply))
                          call.OnError(*error);
                      else
                          call.OnResult(std::get<Json>(reply));
                  }));
}

} // namespace vantrel
