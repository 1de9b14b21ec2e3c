#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace vantrel {

namespace server {
class Server;
}

/// Carries the text of a request to the backend and the text of its reply back. For the frame's thread only.
class BackendTransport {
public:
    using ReplyHandler = std::function<void(const std::string& reply)>;

    virtual ~BackendTransport() = default;

    /// `onReply` runs on a later frame. A bad network may also run it twice, or never.
    virtual void Send(std::string request, ReplyHandler onReply) = 0;
};

enum class TransportMode {
    /// Requests are handled in order on a thread of their own. Those still waiting at the end are sent before it.
    Background,
    /// A request is handled inside `Send` and answered on the next frame, so that a run can be repeated exactly.
    Lockstep,
};

/// A backend on the running application's clock and assets. Without a folder it lives in memory. Throws, leaving the
/// folder as it is, when its database is damaged, or when it does not hold the `account` that the device remembers.
std::shared_ptr<server::Server> OpenEmbeddedBackend(const std::string& folder, std::string_view account = {});

std::unique_ptr<BackendTransport> MakeEmbeddedTransport(std::shared_ptr<server::Server> backend, TransportMode mode);

/// Throws unless `url` is https://HOST[:PORT], or http:// with a loopback host.
std::unique_ptr<BackendTransport> MakeHttpTransport(const std::string& url, TransportMode mode);

/// The reply that stands in for one that could not be fetched.
std::string ConnectionErrorReply(std::string_view message);

} // namespace vantrel
