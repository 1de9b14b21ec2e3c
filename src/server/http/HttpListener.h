#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace vantrel::server {

class Server;

/// Serves a backend at `POST /call` for as long as it lives. One thread reads and writes every connection, and the
/// calls run on a pool of their own, so a connection that waits or trickles holds no thread. It speaks plain HTTP:
/// beyond loopback it belongs behind a proxy that adds TLS.
class HttpListener {
public:
    /// How long a request may take to arrive whole, from its first byte. A device gives up far sooner.
    static constexpr std::chrono::milliseconds REQUEST_DEADLINE{10'000};

    /// Port 0 takes any free one. Throws `std::runtime_error` when the address can't be had.
    HttpListener(Server& backend, const std::string& host, int port,
                 std::chrono::milliseconds requestDeadline = REQUEST_DEADLINE);
    /// Waits for the calls that run; the replies that they had left unsent are dropped with their connections.
    ~HttpListener();
    HttpListener(const HttpListener&) = delete;
    HttpListener& operator=(const HttpListener&) = delete;

    int Port() const { return _port; }

private:
    class Front;

    std::unique_ptr<Front> _front;
    int _port = 0;
};

} // namespace vantrel::server
