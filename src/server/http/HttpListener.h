#pragma once

#include "server/http/TrustedProxies.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace vantrel::server {

class Server;

/// Serves a backend at `POST /call` for as long as it lives. One thread takes the connections, a few read and write
/// them, each its share, the calls run on a pool of their own and compressed bodies are inflated on another, so a
/// connection that waits or trickles holds no thread. What all the connections hold together is bounded by one
/// `MemoryBudget`. It speaks plain HTTP: beyond loopback it belongs behind a proxy that adds TLS, whose word on each
/// caller's address it takes once it is told to trust it.
class HttpListener {
public:
    /// How long a request may take to arrive whole, from its first byte. A device gives up far sooner.
    static constexpr std::chrono::milliseconds REQUEST_DEADLINE{10'000};

    struct Options {
        std::chrono::milliseconds RequestDeadline = REQUEST_DEADLINE;
        /// In bytes; `MemoryBudget::TOTAL` unless a test needs a smaller one.
        std::size_t MemoryBudget = 0;
        /// Whose word on the caller's address is taken; none by default.
        TrustedProxies Proxies = {};
    };

    /// Listens, and takes connections only once `Serve` is called. Port 0 takes any free one. Throws
    /// `std::runtime_error`, naming the address and why, when it can't be had.
    HttpListener(const std::string& host, int port, Options options);
    /// Listens and serves.
    HttpListener(Server& backend, const std::string& host, int port,
                 std::chrono::milliseconds requestDeadline = REQUEST_DEADLINE);
    HttpListener(Server& backend, const std::string& host, int port, Options options);
    /// Waits for the calls that run; the replies that they had left unsent are dropped with their connections.
    ~HttpListener();
    HttpListener(const HttpListener&) = delete;
    HttpListener& operator=(const HttpListener&) = delete;

    /// Starts to serve `backend`, which must outlive the listener. Once only.
    void Serve(Server& backend);

    int Port() const { return _port; }

private:
    class Front;

    std::unique_ptr<Front> _front;
    int _port = 0;
};

} // namespace vantrel::server
