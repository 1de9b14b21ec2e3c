#pragma once

#include "engine/core/Json.h"
#include "platform/backend/BackendError.h"
#include "platform/backend/BackendTransport.h"

#include <functional>
#include <map>
#include <set>

namespace vantrel {

/// Watches the calls between the game and its backend, and makes the named ones go wrong until they are healed.
class TestNetwork {
public:
    /// A transport that passes through this network, which must outlive it.
    std::unique_ptr<BackendTransport> Wrap(std::unique_ptr<BackendTransport> transport);

    /// Which sends of a call a fault applies to, by their body.
    using Filter = std::function<bool(const Json& body)>;

    /// The request never arrives; with a filter, only the sends that it picks.
    void Drop(std::string_view call, Filter filter = {});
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
    /// Plays a backend that counts no versions of the saved game, as the previous release's: the game's versions and
    /// its name as a writer leave the saved game's requests before the backend sees them, so that it keeps every
    /// update, and the backend's versions leave its replies. Until the end of the test.
    void CountNoVersions() { _isCountingNoVersions = true; }

    /// The bodies of that call's sends, oldest first.
    std::vector<Json> Sent(std::string_view call) const;
    /// The names of the calls that were sent.
    std::set<std::string> Calls() const;
    void ForgetSent() { _requests.clear(); }

    /// Sees each request as it is sent, before any fault: its call and its body.
    std::function<void(std::string_view call, const Json& body)> OnSend;

private:
    class Transport;

    struct Fault {
        bool ReachesBackend = false;
        std::string Reply; ///< Empty for silence.
        Filter Applies;    ///< Empty for every send.
    };

    std::map<std::string, Fault> _faults;
    std::vector<Json> _requests;
    bool _isCountingNoVersions = false;
};

} // namespace vantrel
