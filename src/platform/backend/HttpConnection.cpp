#include "platform/backend/HttpConnection.h"

#include "engine/core/Error.h"
#include "engine/core/Text.h"
#include "platform/backend/BackendTransport.h"

#include <fmt/core.h>
#include <httplib.h>

#include <algorithm>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <regex>
#include <stop_token>
#include <thread>

namespace vantrel {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr time_t TIMEOUT_SECONDS = 4;
/// Most replies are far shorter.
constexpr std::size_t SMALL_REPLY_SIZE = 1 << 20;
/// A reply's status line and header fields: the server's take a few hundred bytes.
constexpr std::size_t MAX_HEAD_SIZE = 64 << 10;
constexpr std::string_view TOO_LONG = "The backend's reply is longer than any that the game takes";

struct Origin {
    bool IsSecure = false;
    std::string Host; ///< Without the brackets of an IPv6 address.
    int Port = 0;
};

Origin CheckedOrigin(const std::string& url) {
    std::smatch parts;
    if (!std::regex_match(url, parts, std::regex(R"((https?)://([\w.-]+|\[([\da-fA-F:]+)\])(?::(\d{1,5}))?/?)")))
        throw Error(fmt::format("{} is not of the form https://HOST[:PORT]", url));
    const bool isSecure = parts[1] == "https";
    if (!isSecure && !std::regex_match(parts[2].str(),
                                       std::regex(R"(localhost|127(\.(25[0-5]|2[0-4]\d|1\d\d|[1-9]?\d)){3}|\[::1\])")))
        throw Error(fmt::format("{} is not on this machine, so it must be reached by https", url));
    const int defaultPort = isSecure ? 443 : 80;
    return {isSecure, parts[3].matched ? parts[3].str() : parts[2].str(),
            parts[4].matched ? std::stoi(parts[4].str()) : defaultPort};
}

/// A reply's status line and header fields are read without bound; this ends them, and the body, at a budget.
class BoundedStream final : public httplib::Stream {
public:
    BoundedStream(httplib::Stream& stream, std::size_t budget) : _stream(stream), _left(budget) {}

    bool IsSpent() const { return _left == 0; }
    void Allow(std::size_t more) { _left += more; }

    bool is_readable() const override { return _stream.is_readable(); }
    bool is_writable() const override { return _stream.is_writable(); }
    ssize_t read(char* data, std::size_t size) override {
        if (_left == 0)
            return -1;
        const ssize_t length = _stream.read(data, std::min(size, _left));
        if (length > 0)
            _left -= static_cast<std::size_t>(length);
        return length;
    }
    ssize_t write(const char* data, std::size_t size) override { return _stream.write(data, size); }
    void get_remote_ip_and_port(std::string& ip, int& port) const override { _stream.get_remote_ip_and_port(ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { _stream.get_local_ip_and_port(ip, port); }
    socket_t socket() const override { return _stream.socket(); }

private:
    httplib::Stream& _stream;
    std::size_t _left;
};

/// A plain connection, on this machine, that reads no more of a reply than the game takes.
class BoundedClient final : public httplib::ClientImpl {
public:
    using ClientImpl::ClientImpl;

    /// Whether the last reply ran past the bound.
    bool WasTooLong() const { return _wasTooLong; }
    /// Once the header fields have been read, lets the body be.
    void AllowBody() {
        if (_stream)
            _stream->Allow(HttpConnection::MAX_REPLY_SIZE);
    }

private:
    bool process_socket(const Socket& socket, std::function<bool(httplib::Stream& stream)> callback) override {
        _wasTooLong = false;
        return httplib::detail::process_client_socket(socket.sock, read_timeout_sec_, read_timeout_usec_,
                                                      write_timeout_sec_, write_timeout_usec_,
                                                      [&](httplib::Stream& stream) {
                                                          BoundedStream bounded(stream, MAX_HEAD_SIZE);
                                                          _stream = &bounded;
                                                          const bool isWhole = callback(bounded);
                                                          _stream = nullptr;
                                                          _wasTooLong = bounded.IsSpent();
                                                          return isWhole;
                                                      });
    }

    BoundedStream* _stream = nullptr;
    bool _wasTooLong = false;
};

/// Why a reply's header makes it unusable; empty when it does not. The game asks for no coding, so a compressed reply
/// would inflate to whatever its sender chose.
std::string RefusalOf(const httplib::Response& response) {
    if (const std::string coding = response.get_header_value("Content-Encoding");
        !coding.empty() && !EqualsIgnoreCase(coding, "identity"))
        return fmt::format("The backend's reply came in a coding that the game did not ask for ({})", coding);
    if (response.has_header("Content-Length") &&
        response.get_header_value<std::uint64_t>("Content-Length") > HttpConnection::MAX_REPLY_SIZE)
        return std::string(TOO_LONG);
    return {};
}

/// One send of a request, and as much of its reply as the game takes.
struct Attempt {
    httplib::Error Error = httplib::Error::Success;
    int Status = 0;
    std::string Body;
    /// Why the reply was refused; empty when it was not.
    std::string Refusal;
};

Attempt Post(httplib::ClientImpl& client, const std::string& request) {
    auto* const bounded = dynamic_cast<BoundedClient*>(&client);
    Attempt attempt;
    httplib::Request post;
    post.method = "POST";
    post.path = "/call";
    post.headers = {{"Content-Type", "application/json"}, {"Accept-Encoding", "identity"}};
    post.body = request;
    post.response_handler = [&](const httplib::Response& response) {
        attempt.Refusal = RefusalOf(response);
        if (bounded)
            bounded->AllowBody();
        if (response.has_header("Content-Length") && attempt.Refusal.empty())
            attempt.Body.reserve(response.get_header_value<std::uint64_t>("Content-Length"));
        return attempt.Refusal.empty();
    };
    post.content_receiver = [&](const char* data, std::size_t length, std::uint64_t, std::uint64_t) {
        std::string& body = attempt.Body;
        if (length > HttpConnection::MAX_REPLY_SIZE - body.size()) {
            attempt.Refusal = TOO_LONG;
            return false;
        }
        // Grown at most twice, so that no copy of a long reply is held beside it: the pages of a reserve that the
        // reply has not reached yet take no memory.
        if (body.size() + length > body.capacity())
            body.reserve(body.size() + length <= SMALL_REPLY_SIZE ? SMALL_REPLY_SIZE : HttpConnection::MAX_REPLY_SIZE);
        body.append(data, length);
        return true;
    };
    httplib::Response response;
    client.send(post, response, attempt.Error);
    attempt.Status = response.status;
    if (bounded && bounded->WasTooLong())
        attempt.Refusal = TOO_LONG;
    return attempt;
}

std::unique_ptr<httplib::ClientImpl> MakeClient(const std::string& url) {
    const Origin origin = CheckedOrigin(url);
    if (origin.IsSecure)
        return std::make_unique<httplib::SSLClient>(origin.Host, origin.Port);
    return std::make_unique<BoundedClient>(origin.Host, origin.Port);
}

} // namespace

/// Wakes at the deadline of an exchange that is still under way, and ends it: the client's own time-outs restart at
/// every byte that arrives.
class HttpConnection::Watchdog {
public:
    explicit Watchdog(httplib::ClientImpl& client)
        : _thread([this, &client](const std::stop_token& stop) { Watch(client, stop); }) {}

    /// Until `Disarm`, the client's exchange ends at `deadline`.
    void Arm(SteadyClock::time_point deadline) {
        const std::scoped_lock lock(_mutex);
        _deadline = deadline;
        _hasFired = false;
        _changed.notify_one();
    }

    /// Whether it has ended the exchange.
    bool Disarm() {
        const std::scoped_lock lock(_mutex);
        _deadline = DISARMED;
        _changed.notify_one();
        return _hasFired;
    }

private:
    void Watch(httplib::ClientImpl& client, const std::stop_token& stop) {
        std::unique_lock lock(_mutex);
        while (_changed.wait(lock, stop, [&] { return _deadline != DISARMED; })) {
            const SteadyClock::time_point deadline = _deadline;
            if (_changed.wait_until(lock, stop, deadline, [&] { return _deadline != deadline; }) ||
                stop.stop_requested())
                continue;
            // Thread-safe: it shuts the socket, so that the exchange's next read fails.
            client.stop();
            _hasFired = true;
            _deadline = DISARMED;
        }
    }

    static constexpr SteadyClock::time_point DISARMED = SteadyClock::time_point::max();

    std::mutex _mutex;
    std::condition_variable_any _changed;
    SteadyClock::time_point _deadline = DISARMED;
    bool _hasFired = false;
    std::jthread _thread;
};

HttpConnection::HttpConnection(const std::string& url)
    : _client(MakeClient(url)), _watchdog(std::make_unique<Watchdog>(*_client)) {
    // Writing to a connection that the server has closed would otherwise end the game.
    std::signal(SIGPIPE, SIG_IGN);
    _client->enable_server_certificate_verification(true);
    _client->set_keep_alive(true);
    _client->set_tcp_nodelay(true);
    _client->set_decompress(false);
    _client->set_connection_timeout(TIMEOUT_SECONDS);
    _client->set_read_timeout(TIMEOUT_SECONDS);
    _client->set_write_timeout(TIMEOUT_SECONDS);
}

HttpConnection::~HttpConnection() = default;

std::string HttpConnection::Exchange(const std::string& request) {
    const SteadyClock::time_point deadline = SteadyClock::now() + REPLY_DEADLINE;
    _watchdog->Arm(deadline);
    Attempt attempt = Post(*_client, request);
    // The connection broke, perhaps after the call was made. Its id makes it safe to ask again.
    if ((attempt.Error == httplib::Error::Read || attempt.Error == httplib::Error::Write) && attempt.Refusal.empty() &&
        SteadyClock::now() < deadline)
        attempt = Post(*_client, request);
    const bool isLate = _watchdog->Disarm();

    if (!attempt.Refusal.empty())
        return ConnectionErrorReply(attempt.Refusal);
    if (attempt.Error != httplib::Error::Success)
        return ConnectionErrorReply(
            isLate ? fmt::format("The backend's reply had not come whole within {} s", REPLY_DEADLINE.count())
                   : "The backend could not be reached: " + httplib::to_string(attempt.Error));
    if (attempt.Status != 200)
        return ConnectionErrorReply(fmt::format("The backend answered with HTTP status {}", attempt.Status));
    return std::move(attempt.Body);
}

} // namespace vantrel
