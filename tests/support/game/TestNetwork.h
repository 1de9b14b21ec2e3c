#pragma once

#include "engine/core/Json.h"
#include "platform/backend/BackendError.h"
#include "platform/backend/BackendTransport.h"

#include <map>
#include <set>

namespace vantrel {

/// Watches the calls between the game and its backend, and makes the named ones go wrong until they are healed.
class TestNetwork {
public:
    /// A transport that passes through this network, which must outlive it.
    std::unique_ptr<BackendTransport> Wrap(std::unique_ptr<BackendTransport> transport);

    /// The request never arrives.
    void Drop(std::string_view call);
    /// The backend runs the call, but its reply never arrives.
    void DropReply(std::string_view call);
    void Fail(std::string_view call, BackendErrorCode code = BackendErrorCode::InternalServerError,
              std::string_view message = "Made to fail");
    /// Answers as a backend too busy for the call, which asks to be left for that long.
    void Busy(std::string_view call, int retryAfterSeconds, std::string_view message = "Made to be busy");
    /// Answers with this JSON result in the backend's place.
    void Reply(std::string_view call, std::string_view result);
    /// Answers a cloud function with this JSON as its data.
    void ReplyWithData(std::string_view call, std::string_view data, int state = 1);
    void Heal() { _faults.clear(); }

    /// The bodies of that call's sends, oldest first.
    std::vector<Json> Sent(std::string_view call) const;
    /// The names of the calls that were sent.
    std::set<std::string> Calls() const;
    void ForgetSent() { _requests.clear(); }

private:
    class Transport;

    struct Fault {
        bool ReachesBackend = false;
        std::string Reply; ///< Empty for silence.
    };

    std::map<std::string, Fault> _faults;
    std::vector<Json> _requests;
};

} // namespace vantrel
