#pragma once

#include "engine/core/Json.h"
#include "platform/backend/BackendError.h"
#include "platform/backend/SimulatedNetwork.h"

#include <functional>
#include <memory>
#include <string>

namespace vantrel {

/// One send of a direct call ("GetUserInventory") or of a cloud function ("request_GetBoosters").
struct BackendCall {
    std::string Name;
    Json Body;
    /// From `BackendClient::NewCallId`. A resend carries the same id and gets the first reply; a new call needs its
    /// own.
    std::string Id;
    /// Gets a direct call's result, or a cloud function's {"responseResult": {"State", "Message", "Data"}}.
    std::function<void(const Json& result)> OnResult;
    std::function<void(const BackendError& error)> OnError;
};

/// The game's one way to the backend, reached as `App().Provided<BackendClient>()`. docs/backend.md lists the calls.
///
/// It keeps the ticket of the latest login, sends it with every call, and logs in again by itself when it has expired.
class BackendClient final : public Object {
public:
    explicit BackendClient(std::unique_ptr<BackendTransport> transport);

    /// `location` is a URL, or the folder of an embedded backend; an empty one keeps that in memory. `account` is the
    /// player id that the device remembers, if any, which an embedded backend in a folder must hold.
    /// Throws when the location can't be used.
    static std::shared_ptr<BackendClient> Connect(const std::string& location, TransportMode mode,
                                                  std::string_view account = {});

    /// Unlike any other, on every device and in every run.
    static std::string NewCallId();

    /// Runs one of the call's two callbacks, once, on a later frame. On a bad network it may run neither: time-outs
    /// and resends are the caller's.
    void Send(BackendCall call);
    /// Sends `call` under a login of its own, `login`, which leaves the device's as it is: to read what another account
    /// holds. A failure of either goes to `call.OnError`; like `Send`, it may answer neither.
    void SendAside(BackendCall login, BackendCall call);

    /// Whether the device has a network at all.
    bool IsReachable() const { return _network.IsReachable(); }
    void SetNetworkCondition(NetworkCondition condition) { _network.SetCondition(condition); }

private:
    /// What a login won, and how to win it again.
    struct Session {
        std::string LoginName;
        Json LoginBody;
        std::string PlayerId;
        std::string Ticket;
    };

    void LogIn(BackendCall login);
    void RenewAndResend(const std::shared_ptr<Session>& session, const BackendCall& call);
    void Transmit(BackendCall call, const std::string& ticket);

    SimulatedNetwork _network;
    std::shared_ptr<Session> _session;
    std::string _latestLoginId;
};

} // namespace vantrel
