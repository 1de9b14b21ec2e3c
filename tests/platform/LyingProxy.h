#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace vantrel {

/// Stands on 127.0.0.1 between a client and a real server, as a broken network, a captive portal or a rogue server
/// would: it passes each request on, and sends back whatever `Lie` makes of the server's reply.
class LyingProxy {
public:
    /// What goes back to the client in place of a reply.
    struct Answer {
        /// The whole response, status line and header fields too. The proxy closes the connection after it.
        std::string Text;
        /// Between one byte and the next, when it trickles.
        std::chrono::milliseconds Pause{0};
    };
    /// Given the number of the request, from 1, and the body of the server's reply to it.
    using Lie = std::function<Answer(int request, const std::string& reply)>;

    LyingProxy(int serverPort, Lie lie);
    ~LyingProxy();
    LyingProxy(const LyingProxy&) = delete;
    LyingProxy& operator=(const LyingProxy&) = delete;

    std::string Url() const;

    /// A whole response of status 200 around `body`, with these header fields besides its length.
    static std::string Reply(const std::string& body, const std::string& fields = {});

private:
    void Serve(const std::stop_token& stop);
    /// Carries the requests of one connection until it ends.
    void Carry(int client, const std::stop_token& stop);

    const int _serverPort;
    const Lie _lie;
    int _listener = -1;
    int _port = 0;
    std::atomic<int> _requests = 0;
    std::jthread _thread;
};

} // namespace vantrel
