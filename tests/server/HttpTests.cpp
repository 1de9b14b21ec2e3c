// The HTTP front, as clients on loopback that misbehave see it.

#include "server/ServerTest.h"
#include "server/http/HttpListener.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <thread>

namespace vantrel::server {
namespace {

using namespace std::chrono_literals;

/// A client's end of one connection to the listener.
class Client {
public:
    explicit Client(int port) : _socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    }
    ~Client() { close(_socket); }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    /// Sends as much of `data` as the server takes before it answers or closes; returns how much that was.
    std::size_t Send(std::string_view data) {
        std::size_t sent = 0;
        while (sent < data.size() && !_isAnswered) {
            pollfd ready{.fd = _socket, .events = POLLIN | POLLOUT, .revents = 0};
            if (poll(&ready, 1, 30'000) <= 0 || (ready.revents & (POLLIN | POLLERR | POLLHUP)) != 0) {
                _isAnswered = true;
                break;
            }
            const ssize_t part = send(_socket, data.data() + sent, std::min<std::size_t>(data.size() - sent, 1 << 16),
                                      MSG_NOSIGNAL | MSG_DONTWAIT);
            if (part < 0 && errno != EAGAIN && errno != EINTR)
                break;
            sent += std::max<ssize_t>(part, 0);
        }
        return sent;
    }

    /// One whole response, or what came of it before the server closed or went quiet for `quiet`.
    std::string Reply(std::chrono::milliseconds quiet = 30s) {
        std::string received;
        std::array<char, 4096> buffer{};
        for (std::size_t end = std::string::npos;;) {
            if (const std::size_t headers = received.find("\r\n\r\n");
                end == std::string::npos && headers != std::string::npos) {
                const std::size_t length = received.find("Content-Length: ");
                end = headers + 4 + (length < headers ? std::stoul(received.substr(length + 16)) : 0);
            }
            if (received.size() >= end)
                return received;
            pollfd ready{.fd = _socket, .events = POLLIN, .revents = 0};
            if (poll(&ready, 1, static_cast<int>(quiet.count())) <= 0)
                return received;
            const ssize_t part = recv(_socket, buffer.data(), buffer.size(), 0);
            if (part <= 0)
                return received;
            received.append(buffer.data(), static_cast<std::size_t>(part));
        }
    }

    /// Whether the server has closed this end, or answered; waits for neither.
    bool IsClosedOrAnswered() {
        pollfd ready{.fd = _socket, .events = POLLIN, .revents = 0};
        return poll(&ready, 1, 0) > 0;
    }

private:
    const int _socket;
    bool _isAnswered = false;
};

std::string Post(std::string_view body, std::string_view moreHeaders = "") {
    return fmt::format("POST /call HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n{}"
                       "Content-Length: {}\r\n\r\n{}",
                       moreHeaders, body.size(), body);
}

/// A gzip stream of `zeros` zero bytes, compressed as tightly as it can be, and then `stored` more that are not
/// compressed at all.
std::string Gzip(std::size_t zeros, std::size_t stored) {
    z_stream stream{};
    EXPECT_EQ(deflateInit2(&stream, 9, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY), Z_OK);
    std::string out;
    std::vector<Bytef> input(1 << 20, 0);
    std::array<Bytef, 1 << 16> buffer{};
    const auto drain = [&](const auto& step) {
        do {
            stream.next_out = buffer.data();
            stream.avail_out = buffer.size();
            step();
            out.append(reinterpret_cast<const char*>(buffer.data()), buffer.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    };
    const auto feed = [&](std::size_t size, int flush) {
        for (std::size_t part = 0; size > 0; size -= part) {
            part = std::min(size, input.size());
            stream.next_in = input.data();
            stream.avail_in = static_cast<uInt>(part);
            drain([&] { deflate(&stream, part == size ? flush : Z_NO_FLUSH); });
        }
    };
    feed(zeros, Z_BLOCK);
    drain([&] { deflateParams(&stream, 0, Z_DEFAULT_STRATEGY); });
    feed(stored, Z_FINISH);
    deflateEnd(&stream);
    return out;
}

using Http = ServerTest;

TEST_F(Http, ARequestThatTricklesInIsCutOffAtItsDeadlineAndOthersAreServed) {
    const HttpListener listener(*Backend, "127.0.0.1", 0, 500ms);
    std::vector<std::unique_ptr<Client>> tricklers;
    for (int i = 0; i < 4; ++i) {
        tricklers.push_back(std::make_unique<Client>(listener.Port()));
        tricklers.back()->Send("POST /call HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Padding: ");
    }
    // Each byte comes well within the library's wait for one, but the request would never end.
    std::size_t open = tricklers.size();
    for (int tick = 0; tick < 300 && open > 0; ++tick) {
        std::this_thread::sleep_for(100ms);
        open = std::ranges::count_if(
            tricklers, [](auto& client) { return !client->IsClosedOrAnswered() && client->Send("a") == 1; });
    }
    EXPECT_EQ(open, 0) << "connections still open after 30 s of trickling";

    // A connection that keeps up serves one request after another.
    Client client(listener.Port());
    const std::string call = Request("request_HardCurrency_Get").dump();
    for (int i = 0; i < 2; ++i) {
        client.Send(Post(call));
        EXPECT_THAT(client.Reply(), testing::HasSubstr("HardCurrency"));
    }
}

TEST_F(Http, ACompressedBodyIsInflatedNoFurtherThanTheLimit) {
    const HttpListener listener(*Backend, "127.0.0.1", 0);
    // Inflates to 64 MiB within its first 64 KiB, and goes on with 32 MiB that the server has no need to read.
    const std::string body = Gzip(64 << 20, 32 << 20);
    const std::string request = Post(body, "Content-Encoding: gzip\r\n");
    Client client(listener.Port());
    EXPECT_LT(client.Send(request), request.size() / 2);
    EXPECT_THAT(client.Reply(), testing::HasSubstr(R"({"Error":{"Code":1000,"Message":"The request is too large"}})"));
}

} // namespace
} // namespace vantrel::server
