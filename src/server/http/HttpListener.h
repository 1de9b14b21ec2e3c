#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace vantrel::server {

class Server;

/// Serves a backend at `POST /call`, on threads of its own, for as long as it lives. It speaks plain HTTP: beyond
/// loopback it belongs behind a proxy that adds TLS.
class HttpListener {
public:
    /// How long a request may take to arrive whole, from its first byte. A device gives up far sooner.
    static constexpr std::chrono::milliseconds REQUEST_DEADLINE{10'000};

    /// Port 0 takes any free one. Throws `std::runtime_error` when the address can't be had.
    HttpListener(Server& backend, const std::string& host, int port,
                 std::chrono::milliseconds requestDeadline = REQUEST_DEADLINE);
    ~HttpListener();

    int Port() const { return _port; }

private:
    std::unique_ptr<httplib::Server> _http;
    int _port;
    std::thread _thread;
};

} // namespace vantrel::server
