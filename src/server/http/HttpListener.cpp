#include "server/http/HttpListener.h"

#include "server/Server.h"

#include <fmt/core.h>
#include <httplib.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace vantrel::server {
namespace {

using SteadyClock = std::chrono::steady_clock;
using std::chrono::milliseconds;

/// An open connection holds a thread, and callers that wait together share a commit.
constexpr std::size_t THREADS = 64;

/// A connection's socket, read through a buffer. Each read waits no longer than the library's read time-out, and
/// none waits past the deadline of the request that is arriving, so a client that trickles a request can't hold a
/// thread for longer than that.
class Connection final : public httplib::Stream {
public:
    Connection(socket_t socket, milliseconds readTimeout, milliseconds writeTimeout)
        : _socket(socket), _readTimeout(readTimeout), _writeTimeout(writeTimeout) {}

    /// Waits up to `idle` for a request to begin, which then has `allowed` to arrive whole.
    bool AwaitRequest(milliseconds idle, milliseconds allowed) {
        if (_start == _end && !Await(POLLIN, idle))
            return false;
        _deadline = SteadyClock::now() + allowed;
        return true;
    }

    /// The connection ends after this reply, since what is left of the request lies unread.
    void CloseAfterReply() { _mustClose = true; }
    /// After a refusal, or a request that came too slowly.
    bool MustClose() const { return _mustClose; }

    bool is_readable() const override {
        if (_start < _end)
            return true;
        const auto left = std::chrono::ceil<milliseconds>(_deadline - SteadyClock::now());
        if (left <= milliseconds(0) || !Await(POLLIN, std::min(left, _readTimeout))) {
            _mustClose = _mustClose || SteadyClock::now() >= _deadline;
            return false;
        }
        return true;
    }

    bool is_writable() const override { return Await(POLLOUT, _writeTimeout); }

    ssize_t read(char* data, size_t size) override {
        if (_start == _end) {
            if (!is_readable())
                return -1;
            if (size >= _buffer.size())
                return Receive(data, size);
            const ssize_t received = Receive(_buffer.data(), _buffer.size());
            if (received <= 0)
                return received;
            _start = 0;
            _end = static_cast<std::size_t>(received);
        }
        const std::size_t taken = std::min(size, _end - _start);
        std::memcpy(data, _buffer.data() + _start, taken);
        _start += taken;
        return static_cast<ssize_t>(taken);
    }

    ssize_t write(const char* data, size_t size) override {
        if (!is_writable())
            return -1;
        ssize_t sent = 0;
        do
            sent = send(_socket, data, size, MSG_NOSIGNAL);
        while (sent < 0 && errno == EINTR);
        return sent;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { AddressOf(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { AddressOf(getsockname, ip, port); }
    socket_t socket() const override { return _socket; }

private:
    bool Await(short event, milliseconds limit) const {
        pollfd waiting{.fd = _socket, .events = event, .revents = 0};
        int ready = 0;
        do
            ready = poll(&waiting, 1, static_cast<int>(limit.count()));
        while (ready < 0 && errno == EINTR);
        return ready > 0;
    }

    ssize_t Receive(char* data, size_t size) const {
        ssize_t received = 0;
        do
            received = recv(_socket, data, size, 0);
        while (received < 0 && errno == EINTR);
        return received;
    }

    void AddressOf(int (*ask)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        std::array<char, NI_MAXHOST> host{};
        std::array<char, NI_MAXSERV> service{};
        if (ask(_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0 &&
            getnameinfo(reinterpret_cast<sockaddr*>(&address), length, host.data(), host.size(), service.data(),
                        service.size(), NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
            ip = host.data();
            port = std::atoi(service.data());
        }
    }

    const socket_t _socket;
    const milliseconds _readTimeout;
    const milliseconds _writeTimeout;
    SteadyClock::time_point _deadline = SteadyClock::time_point::max();
    mutable bool _mustClose = false;
    std::array<char, 4096> _buffer{};
    std::size_t _start = 0;
    std::size_t _end = 0;
};

/// The connection that this thread serves, for the handler to end.
thread_local Connection* serving = nullptr;

/// Makes `connection` the one that this thread serves while it lives.
class Serving {
public:
    explicit Serving(Connection& connection) { serving = &connection; }
    ~Serving() { serving = nullptr; }
    Serving(const Serving&) = delete;
    Serving& operator=(const Serving&) = delete;
};

/// The library's server, whose loop over the requests of a connection is the library's own but for reading through
/// the stream above: the library bounds each wait for a piece of a request, and never the whole.
class BoundedServer final : public httplib::Server {
public:
    explicit BoundedServer(milliseconds requestDeadline) : _requestDeadline(requestDeadline) {}

    /// The library listens with room for 5 connections that wait to be taken, so a crowd of devices that connect at
    /// once would have some of theirs refused. Listening again only changes that room.
    void ListenWidely() { ::listen(svr_sock_, SOMAXCONN); }

private:
    bool process_and_close_socket(socket_t socket) override {
        bool isServed = false;
        {
            Connection connection(socket, TimeOf(read_timeout_sec_, read_timeout_usec_),
                                  TimeOf(write_timeout_sec_, write_timeout_usec_));
            const Serving scope(connection);
            const milliseconds idle = TimeOf(keep_alive_timeout_sec_, 0);
            for (std::size_t left = keep_alive_max_count_;
                 left > 0 && svr_sock_ != INVALID_SOCKET && connection.AwaitRequest(idle, _requestDeadline); --left) {
                bool isClosed = false;
                isServed = process_request(connection, left == 1, isClosed, nullptr);
                if (!isServed || isClosed || connection.MustClose())
                    break;
            }
        }
        shutdown(socket, SHUT_RDWR);
        close(socket);
        return isServed;
    }

    static milliseconds TimeOf(time_t seconds, time_t microseconds) {
        return milliseconds(seconds * 1000 + microseconds / 1000);
    }

    const milliseconds _requestDeadline;
};

} // namespace

HttpListener::HttpListener(Server& backend, const std::string& host, int port, milliseconds requestDeadline)
    : _http(std::make_unique<BoundedServer>(requestDeadline)), _port(port) {
    _http->new_task_queue = [] { return new httplib::ThreadPool(THREADS); };
    _http->set_tcp_nodelay(true).set_keep_alive_max_count(1000).set_keep_alive_timeout(2);
    // The library's default would let a second server share the port unnoticed.
    _http->set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    // The library would otherwise name the exception in a header of the reply.
    _http->set_exception_handler([](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
        response.status = 500;
        response.set_header("Connection", "close");
        serving->CloseAfterReply();
    });

    // Whatever else is asked is turned away before its body is read.
    _http->set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        if (request.method == "POST" && request.path == "/call" && !request.is_multipart_form_data())
            return httplib::Server::HandlerResponse::Unhandled;
        response.status = 404;
        response.set_header("Connection", "close");
        serving->CloseAfterReply();
        return httplib::Server::HandlerResponse::Handled;
    });
    _http->Post("/call",
                [&backend](const httplib::Request&, httplib::Response& response, const httplib::ContentReader& read) {
                    // Counted as it arrives, since a chunked or compressed body does not declare its size, and no
                    // further than one byte past the limit: a small compressed body may inflate to gigabytes.
                    std::string body;
                    const bool isWhole = read([&](const char* data, std::size_t size) {
                        body.append(data, std::min(size, MAX_REQUEST_SIZE + 1 - body.size()));
                        return body.size() <= MAX_REQUEST_SIZE;
                    });
                    if (!isWhole) {
                        response.set_header("Connection", "close");
                        serving->CloseAfterReply();
                    }
                    // The backend refuses what is too large. What was cut short or came too slowly must not run.
                    if (!isWhole && body.size() <= MAX_REQUEST_SIZE)
                        response.status = 400;
                    else
                        response.set_content(backend.Handle(body), "application/json; charset=utf-8");
                });

    if (port == 0)
        _port = _http->bind_to_any_port(host);
    else if (!_http->bind_to_port(host, port))
        _port = -1;
    if (_port < 0)
        throw std::runtime_error(fmt::format("Can't listen on {}:{}", host, port));
    static_cast<BoundedServer&>(*_http).ListenWidely();

    _thread = std::thread([this] { _http->listen_after_bind(); });
    // A stop that came before the loop runs would be lost.
    while (!_http->is_running())
        std::this_thread::yield();
}

HttpListener::~HttpListener() {
    _http->stop();
    _thread.join();
}

} // namespace vantrel::server
