#include "server/http/HttpListener.h"

#include "server/Server.h"
#include "server/http/RequestReader.h"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <fmt/core.h>

#include <stdexcept>
#include <thread>

namespace vantrel::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using std::chrono::milliseconds;

/// Calls that run at once. Those that wait for the disk together share a commit, so there are enough for all the
/// devices that call at one time; a sign-in that waits to check its passphrase holds one meanwhile.
constexpr std::size_t CALL_THREADS = 64;
/// How long a connection waits for its next request to begin, and for the client to end it after the last reply.
constexpr milliseconds IDLE_WAIT{2'000};
/// How long a reply may take to be taken whole: 5 MiB of cloud save at 1.4 Mbit/s.
constexpr milliseconds REPLY_DEADLINE{30'000};
/// How long the connections that wait to be taken wait when the process has no descriptor left. Those that are open
/// are served meanwhile, and an idle one gives its descriptor back within `IDLE_WAIT`.
constexpr milliseconds ACCEPT_PAUSE{100};
/// Room for a whole header and one read.
constexpr std::size_t BUFFER_SIZE = 2 * RequestReader::MAX_HEADER_SIZE;
/// What the first read of a request takes at most, so that a connection that waits for one holds little.
constexpr std::size_t FIRST_READ = 512;

constexpr std::string_view CONTINUE = "HTTP/1.1 100 Continue\r\n\r\n";
constexpr auto AWAITED = asio::as_tuple(asio::use_awaitable);

/// What a request is answered with. Its connection ends after a refusal.
struct Reply {
    http::status Status = http::status::ok;
    std::string Body;
    bool IsLast = true;
};

/// Whether a read failed on what the request holds, which is answered. A failure of the connection, a deadline that
/// passed and a message cut short end the connection with nothing more to say.
bool IsRefusal(const beast::error_code& error) {
    return error.category() == http::make_error_code(http::error::bad_method).category() &&
           error != http::error::partial_message && error != http::error::end_of_stream;
}

/// The answer to a request that could not be read whole.
Reply Refusal(const beast::error_code& error, const RequestReader& request) {
    if (error == http::error::header_limit)
        return {.Status = http::status::request_header_fields_too_large};
    // A length beyond the bound is refused with the header, whatever the request asks.
    if (error == http::error::body_limit)
        return request.IsCall() ? Reply{.Body = TooLargeReply()} : Reply{.Status = http::status::not_found};
    if (request.IsCall() && request.HasUnknownCoding())
        return {.Status = http::status::unsupported_media_type};
    return {.Status = http::status::bad_request};
}

} // namespace

class HttpListener::Front {
public:
    Front(Server& backend, const std::string& host, int port, milliseconds requestDeadline)
        : _backend(backend), _requestDeadline(requestDeadline) {
        beast::error_code error;
        for (const auto& found : tcp::resolver(_io).resolve(
                 host, std::to_string(port), tcp::resolver::passive | tcp::resolver::numeric_service, error))
            if (Listen(found.endpoint()))
                break;
        if (!_acceptor.is_open())
            throw std::runtime_error(fmt::format("Can't listen on {}:{}", host, port));
        asio::co_spawn(_io, Accept(), asio::detached);
        _thread = std::thread([this] { _io.run(); });
    }

    ~Front() {
        _io.stop();
        _thread.join();
        _calls.join();
    }

    int Port() const { return _acceptor.local_endpoint().port(); }

private:
    bool Listen(const tcp::endpoint& endpoint) {
        beast::error_code error;
        _acceptor.open(endpoint.protocol(), error);
        // A server that starts again need not wait for the connections of the last one to end. A port that is
        // listened on is still refused.
        if (!error)
            _acceptor.set_option(asio::socket_base::reuse_address(true), error);
        if (!error)
            _acceptor.bind(endpoint, error);
        if (!error)
            _acceptor.listen(asio::socket_base::max_listen_connections, error);
        if (error && _acceptor.is_open())
            _acceptor.close(error);
        return _acceptor.is_open();
    }

    asio::awaitable<void> Accept() {
        asio::steady_timer pause(_io);
        for (;;) {
            auto [error, socket] = co_await _acceptor.async_accept(AWAITED);
            if (error == asio::error::operation_aborted)
                co_return;
            // Out of descriptors, or of memory. The connection stays queued, and taking it again at once would spin.
            if (error) {
                pause.expires_after(ACCEPT_PAUSE);
                co_await pause.async_wait(AWAITED);
                continue;
            }
            socket.set_option(tcp::no_delay(true), error);
            asio::co_spawn(_io, Serve(beast::tcp_stream(std::move(socket))), asio::detached);
        }
    }

    /// Serves one request after another until the client ends the connection, waits too long, or is refused.
    asio::awaitable<void> Serve(beast::tcp_stream stream) {
        beast::flat_buffer buffer(BUFFER_SIZE);
        for (bool isLast = false; !isLast;) {
            stream.expires_after(IDLE_WAIT);
            if (buffer.size() == 0) {
                buffer.shrink_to_fit();
                const auto [error, size] = co_await stream.async_read_some(buffer.prepare(FIRST_READ), AWAITED);
                if (error)
                    co_return;
                buffer.commit(size);
            }
            stream.expires_after(_requestDeadline);
            RequestReader request;
            std::optional<Reply> reply = co_await Answer(stream, buffer, request);
            if (!reply)
                co_return;

            http::response<http::string_body> response(reply->Status, request.Version());
            if (reply->Status == http::status::ok)
                response.set(http::field::content_type, "application/json; charset=utf-8");
            response.body() = std::move(reply->Body);
            response.keep_alive(!reply->IsLast);
            response.prepare_payload();
            stream.expires_after(REPLY_DEADLINE);
            if (const auto [error, size] = co_await http::async_write(stream, response, AWAITED); error)
                co_return;
            isLast = reply->IsLast;
        }
        co_await Linger(stream, buffer);
    }

    /// Reads a request whole and runs it, when it is a call. Nothing when the request came too slowly or was cut short.
    asio::awaitable<std::optional<Reply>> Answer(beast::tcp_stream& stream, beast::flat_buffer& buffer,
                                                 RequestReader& request) {
        beast::error_code error;
        std::tie(error, std::ignore) = co_await http::async_read_header(stream, buffer, request, AWAITED);
        if (!error && !request.IsCall())
            co_return Reply{.Status = http::status::not_found};
        if (!error && !request.is_done() && request.ExpectsContinue() && request.Version() == 11)
            std::tie(error, std::ignore) = co_await asio::async_write(stream, asio::buffer(CONTINUE), AWAITED);
        if (!error && !request.is_done())
            std::tie(error, std::ignore) = co_await http::async_read(stream, buffer, request, AWAITED);
        if (error)
            co_return IsRefusal(error) ? std::optional(Refusal(error, request)) : std::nullopt;

        try {
            std::string result = co_await asio::co_spawn(
                _calls, [&]() -> asio::awaitable<std::string> { co_return _backend.Handle(request.Body()); },
                asio::use_awaitable);
            co_return Reply{.Body = std::move(result), .IsLast = !request.keep_alive()};
        } catch (const std::exception&) {
            co_return Reply{.Status = http::status::internal_server_error};
        }
    }

    /// Lets the client read the last reply before the connection ends: were it closed with a request's rest unread,
    /// the client would be sent a reset, and might lose the reply. What it goes on sending is thrown away.
    static asio::awaitable<void> Linger(beast::tcp_stream& stream, beast::flat_buffer& buffer) {
        beast::error_code error;
        stream.socket().shutdown(tcp::socket::shutdown_send, error);
        // The stream's time-out ends a read only when it waits, and one that always finds bytes never does.
        const auto end = std::chrono::steady_clock::now() + IDLE_WAIT;
        stream.expires_at(end);
        buffer.clear();
        while (!error && std::chrono::steady_clock::now() < end)
            std::tie(error, std::ignore) = co_await stream.async_read_some(buffer.prepare(BUFFER_SIZE), AWAITED);
    }

    Server& _backend;
    const milliseconds _requestDeadline;
    asio::io_context _io;
    tcp::acceptor _acceptor{_io};
    asio::thread_pool _calls{CALL_THREADS};
    std::thread _thread;
};

HttpListener::HttpListener(Server& backend, const std::string& host, int port, milliseconds requestDeadline)
    : _front(std::make_unique<Front>(backend, host, port, requestDeadline)), _port(_front->Port()) {}

HttpListener::~HttpListener() = default;

} // namespace vantrel::server
