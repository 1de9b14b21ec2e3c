#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace httplib {
class ClientImpl;
}

namespace vantrel {

/// A kept-alive connection to a `vantrel-server`, for one thread at a time.
///
/// It trusts no more of a reply than the game needs: one that is longer than `MAX_REPLY_SIZE`, or whose status line
/// and header fields are (over plain HTTP, on this machine), comes in a coding that the game did not ask for, or has
/// not come whole by `REPLY_DEADLINE` is refused as a failed call, and read no further.
class HttpConnection {
public:
    /// The game's largest reply is a read of all its documents: some 60, of at most 512 KiB each, which quoting within
    /// the reply lengthens by a tenth to a fifth (its own are about 300 KB in all).
    static constexpr std::size_t MAX_REPLY_SIZE = 48 << 20;
    /// From the request to the reply's last byte, however steadily it trickles; as long as the game waits for a call.
    static constexpr std::chrono::seconds REPLY_DEADLINE{5};

    /// Throws when `url` is malformed, or would carry credentials in the clear beyond this machine.
    explicit HttpConnection(const std::string& url);
    ~HttpConnection();

    /// Blocks for the reply, at most until `REPLY_DEADLINE`. Trouble on the way comes back as an error reply.
    std::string Exchange(const std::string& request);

private:
    class Watchdog;

    std::unique_ptr<httplib::ClientImpl> _client;
    /// Ends an exchange that outlives its deadline. Made after the client, and gone before it.
    std::unique_ptr<Watchdog> _watchdog;
};

} // namespace vantrel
