#pragma once

#include <memory>
#include <string>

namespace httplib {
class Client;
}

namespace vantrel {

/// A kept-alive connection to a `vantrel-server`, for one thread at a time.
class HttpConnection {
public:
    /// Throws when `url` is malformed, or would carry credentials in the clear beyond this machine.
    explicit HttpConnection(const std::string& url);
    ~HttpConnection();

    /// Blocks for the reply. Trouble on the way comes back as an error reply.
    std::string Exchange(const std::string& request);

private:
    std::unique_ptr<httplib::Client> _client;
};

} // namespace vantrel
