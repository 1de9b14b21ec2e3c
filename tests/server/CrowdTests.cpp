// Sign-ins over HTTP beside a crowd from many addresses of the loopback network.

#include "server/ServerTest.h"
#include "server/http/HttpListener.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <thread>

namespace vantrel::server {
namespace {

using namespace std::chrono_literals;

/// A connection from 127.0.0.`source` to the listener, which waits at most 10 s for each send and receive; -1 when
/// it could not be made.
int Connect(int port, int source) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const timeval patience{.tv_sec = 10, .tv_usec = 0};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    const sockaddr_in from{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK - 1 + source)}};
    const sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (bind(socket, reinterpret_cast<const sockaddr*>(&from), sizeof from) != 0 ||
        connect(socket, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0) {
        close(socket);
        return -1;
    }
    return socket;
}

/// Sends a call on `socket` and reads its reply's body; nothing when the connection fails or ends first.
std::optional<Json> Exchange(int socket, const Json& call) {
    const std::string body = call.dump();
    const std::string request =
        fmt::format("POST /call HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n\r\n{}", body.size(), body);
    if (send(socket, request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size()))
        return std::nullopt;
    std::string received;
    std::array<char, 4096> buffer{};
    for (std::size_t end = std::string::npos; received.size() < end;) {
        const ssize_t part = recv(socket, buffer.data(), buffer.size(), 0);
        if (part <= 0)
            return std::nullopt;
        received.append(buffer.data(), static_cast<std::size_t>(part));
        if (const std::size_t header = received.find("\r\n\r\n");
            end == std::string::npos && header != std::string::npos) {
            const std::size_t length = received.find("Content-Length: ");
            end = header + 4 + (length < header ? std::stoul(received.substr(length + 16)) : 0);
        }
    }
    return Json::parse(received.substr(received.find("\r\n\r\n") + 4), nullptr, false);
}

Json SignInBody(const std::string& name) {
    return {{"Provider", "Facebook"}, {"Name", name}, {"Passphrase", "open sesame"}};
}

/// Connections from 127.0.0.2 on, for as long as this lives, that each sign in one new name after another, as soon as
/// the last is answered, and connect again when the server ends them.
class Crowd {
public:
    Crowd(int port, int connections, int addresses) {
        for (int i = 0; i < connections; ++i)
            _threads.emplace_back([=, this](const std::stop_token& stop) {
                int socket = -1;
                for (int count = 0; !stop.stop_requested(); ++count) {
                    if (socket < 0)
                        socket = Connect(port, 2 + i % addresses);
                    const std::optional<Json> reply = Exchange(
                        socket, {{"Call", "SignIn"}, {"Body", SignInBody(fmt::format("crowd {} {}", i, count))}});
                    if (!reply) {
                        close(socket);
                        socket = -1;
                        std::this_thread::sleep_for(10ms);
                    } else if (reply->contains("Error")) {
                        ++_refusals;
                    }
                }
                close(socket);
            });
    }

    /// Until the server has turned some of the crowd away, for a minute at most.
    bool IsTurnedAway() const {
        for (const auto end = std::chrono::steady_clock::now() + 60s; std::chrono::steady_clock::now() < end;) {
            if (_refusals >= 100)
                return true;
            std::this_thread::sleep_for(10ms);
        }
        return false;
    }

private:
    std::atomic<int> _refusals = 0;
    std::vector<std::jthread> _threads;
};

/// Over HTTP, on the system's clock.
class SignInCrowd : public ServerTest {
protected:
    /// The longest that a caller who waits as told may be told to wait in all.
    static constexpr int MOST_TOLD = 5;

    SignInCrowd() {
        StopServer();
        Clock = SystemTime;
        StartServer();
        _listener = std::make_unique<HttpListener>(*Backend, "127.0.0.1", 0);
    }

    ~SignInCrowd() override { _listener.reset(); }

    struct Outcome {
        Json Reply;
        /// The seconds that the caller was told to wait, all told.
        int Told = 0;
    };

    /// Makes `call` from 127.0.0.`source` until it is answered otherwise than with 1199, waiting each time as long as
    /// it is told, or until it has been told to wait longer than `MOST_TOLD` in all.
    Outcome AsTold(int source, const Json& call) const {
        Outcome outcome;
        while (outcome.Told <= MOST_TOLD) {
            const int socket = Connect(_listener->Port(), source);
            outcome.Reply = Exchange(socket, call).value_or(Json());
            close(socket);
            const Json& error = outcome.Reply["Error"];
            if (!outcome.Reply.is_object() || !error.is_object() || error["Code"] != ErrorCode::TooManyTries)
                break;
            outcome.Told += error.value("RetryAfterSeconds", 1);
            std::this_thread::sleep_for(std::chrono::seconds(error.value("RetryAfterSeconds", 1)));
        }
        return outcome;
    }

    int Port() const { return _listener->Port(); }

private:
    std::unique_ptr<HttpListener> _listener;
};

TEST_F(SignInCrowd, WhoeverWaitsAsToldGetsInBesideACrowdOfNewNamesFromManyAddresses) {
    // Ada's own phone has signed in to her name and linked it; she also signs in on a new device.
    LogIn("Ada's phone");
    Ask("LinkFacebookAccount", {{"AccessToken", SignIn("Ada")}});
    const std::string phone = Ticket;

    const Crowd crowd(Port(), 16, 8);
    ASSERT_TRUE(crowd.IsTurnedAway());
    for (int round = 0; round < 2; ++round) {
        for (const auto& [who, source, call] : {
                 std::tuple("Ada on a new device", 1, Json{{"Call", "SignIn"}, {"Body", SignInBody("Ada")}}),
                 std::tuple("Ada's phone, behind an address of the crowd", 2,
                            Json{{"Call", "SignIn"}, {"Ticket", phone}, {"Body", SignInBody("Ada")}}),
                 std::tuple("a new player", 200,
                            Json{{"Call", "SignIn"}, {"Body", SignInBody(fmt::format("Newcomer {}", round))}}),
             }) {
            SCOPED_TRACE(fmt::format("{}, round {}", who, round));
            const Outcome outcome = AsTold(source, call);
            EXPECT_TRUE(outcome.Reply.contains("Result")) << outcome.Reply;
            EXPECT_LE(outcome.Told, MOST_TOLD);
        }
    }
}

} // namespace
} // namespace vantrel::server
