#include "server/http/HttpListener.h"

#include "server/Server.h"
#include "server/http/MemoryBudget.h"
#include "server/http/RequestReader.h"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <fmt/core.h>
#include <malloc.h>

#include <algorithm>
#include <stdexcept>
#include <thread>
#include <vector>

namespace vantrel::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using std::chrono::milliseconds;

/// Calls that run at once. Those that wait for the disk together share a commit, so there are enough for all the
/// devices that call at one time; a few sign-ins that hash or wait to hold one each meanwhile.
constexpr std::size_t CALL_THREADS = 64;
/// Threads that read and write the connections, each a share of them. One alone spent all of its time taking in what
/// crowds sent, while new connections waited to be taken; four made the slowest of calls beside many connections that
/// wait slower.
constexpr std::size_t READING_THREADS = 2;
/// What the server still reads of a refused request, after its refusal, before it ends the connection: about what is
/// on its way already. A crowd that sends large requests again and again would otherwise have the server read them
/// whole, while the reply to a client that sent only what it had to is still read.
constexpr std::size_t LINGER_BYTES = 64 << 10;
/// How long a connection waits for its next request to begin, and for the client to end it after the last reply.
constexpr milliseconds IDLE_WAIT{2'000};
/// How long a reply may take to be taken whole: 5 MiB of cloud save at 1.4 Mbit/s.
constexpr milliseconds REPLY_DEADLINE{30'000};
/// How long the connections that wait to be taken wait when the process has no descriptor left. Those that are open
/// are served meanwhile, and an idle one gives its descriptor back within `IDLE_WAIT`.
constexpr milliseconds ACCEPT_PAUSE{100};
/// Threads that inflate compressed bodies, apart from the calls, so that a crowd of them can't keep the calls waiting.
constexpr std::size_t INFLATION_THREADS = 4;
/// Room for a whole header and one read.
constexpr std::size_t BUFFER_SIZE = 2 * RequestReader::MAX_HEADER_SIZE;
/// What the first read of a request takes at most, so that a connection that waits for one holds little.
constexpr std::size_t FIRST_READ = 512;
/// How often the listener looks whether the heap should be trimmed, and how much the connections must have held at
/// once meanwhile for it to be.
constexpr milliseconds TRIM_CHECK{1'000};
constexpr std::size_t TRIM_AFTER = 4 << 20;

constexpr std::string_view CONTINUE = "HTTP/1.1 100 Continue\r\n\r\n";
constexpr auto AWAITED = asio::as_tuple(asio::use_awaitable);

/// Runs the handlers of a context until it is stopped or has no more work. A handler that throws, which only a failed
/// allocation does, loses its connection, and the others go on: had it ended the thread, it would have ended the
/// server.
void RunUntilOutOfWork(asio::io_context& context) {
    for (;;) {
        try {
            context.run();
            return;
        } catch (const std::exception&) {
        }
    }
}

/// Threads that run what is posted to them, as `asio::thread_pool`'s do, but go on after a handler that throws; the
/// pool's end the process. Asio has no pool that lets its threads run otherwise.
class Workers {
public:
    explicit Workers(std::size_t threads) {
        for (std::size_t i = 0; i < threads; ++i)
            _threads.emplace_back([this] { RunUntilOutOfWork(_context); });
    }
    ~Workers() { Join(); }
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    asio::io_context& Context() { return _context; }
    asio::io_context::executor_type Executor() { return _context.get_executor(); }

    /// Waits for what was posted to be done, and for the threads to end.
    void Join() {
        _work.reset();
        for (std::thread& thread : _threads)
            if (thread.joinable())
                thread.join();
    }

    /// Drops what was posted and not yet done, and waits for the threads to end.
    void Stop() {
        _context.stop();
        Join();
    }

private:
    asio::io_context _context;
    asio::executor_work_guard<asio::io_context::executor_type> _work = asio::make_work_guard(_context);
    std::vector<std::thread> _threads;
};

/// What a request is answered with. Its connection ends after a refusal.
struct Reply {
    http::status Status = http::status::ok;
    std::string Body;
    bool IsLast = true;
};

/// The answer to a request that the budget could not spare room for; the client may try again shortly.
Reply Busy() {
    return {.Status = http::status::service_unavailable};
}

/// An address as the backend bounds it: an IPv4 address whole, and the first 64 bits of an IPv6 one, which is what one
/// host is usually given.
std::string BoundedAddress(const asio::ip::address& address) {
    if (address.is_v4())
        return address.to_string();
    const asio::ip::address_v6 v6 = address.to_v6();
    if (v6.is_v4_mapped())
        return asio::ip::make_address_v4(asio::ip::v4_mapped, v6).to_string();
    asio::ip::address_v6::bytes_type bytes = v6.to_bytes();
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    return asio::ip::address_v6(bytes).to_string() + "/64";
}

/// The address of the connection's other end, when it can be had.
std::optional<asio::ip::address> PeerOf(const beast::tcp_stream& stream) {
    beast::error_code error;
    const asio::ip::address address = stream.socket().remote_endpoint(error).address();
    if (error)
        return std::nullopt;
    return address;
}

/// Whether a read failed on what the request holds, which is answered. A failure of the connection, a deadline that
/// passed and a message cut short end the connection with nothing more to say.
bool IsRefusal(const beast::error_code& error) {
    return error.category() == http::make_error_code(http::error::bad_method).category() &&
           error != http::error::partial_message && error != http::error::end_of_stream;
}

/// The answer to a body that could not be inflated whole.
Reply Refusal(RequestReader::Inflation inflation) {
    switch (inflation) {
    case RequestReader::Inflation::Malformed: return {.Status = http::status::bad_request};
    case RequestReader::Inflation::TooLarge: return {.Body = TooLargeReply()};
    default: return Busy();
    }
}

/// The answer to a request that could not be read whole.
Reply Refusal(const beast::error_code& error, const RequestReader& request) {
    if (request.IsOverBudget())
        return Busy();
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
    Front(const std::string& host, int port, Options options)
        : _requestDeadline(options.RequestDeadline), _proxies(std::move(options.Proxies)),
          _budget(options.MemoryBudget > 0 ? options.MemoryBudget : MemoryBudget::TOTAL) {
        beast::error_code error;
        for (const auto& found : tcp::resolver(_io).resolve(
                 host, std::to_string(port), tcp::resolver::passive | tcp::resolver::numeric_service, error))
            if (Listen(found.endpoint(), error))
                break;
        if (!_acceptor.is_open())
            throw std::runtime_error(fmt::format("Can't listen on {}:{}: {}", host, port, error.message()));
    }

    ~Front() {
        _io.stop();
        if (_thread.joinable())
            _thread.join();
        for (const std::unique_ptr<Workers>& readers : _readers)
            readers->Stop();
        _inflation.Join();
        _calls.Join();
    }

    void Serve(Server& backend) {
        _backend = &backend;
        for (std::size_t i = 0; i < READING_THREADS; ++i) {
            _readers.push_back(std::make_unique<Workers>(1));
            // Makes the descriptors by which the reader waits for its connections now: when they are made as its
            // first connection comes, there may be none left.
            const tcp::socket warm(_readers.back()->Context());
        }
        SpawnAccept();
        asio::co_spawn(_io, TrimHeap(), asio::detached);
        _thread = std::thread([this] { RunUntilOutOfWork(_io); });
    }

    int Port() const { return _acceptor.local_endpoint().port(); }

private:
    bool Listen(const tcp::endpoint& endpoint, beast::error_code& error) {
        _acceptor.open(endpoint.protocol(), error);
        // A server that starts again need not wait for the connections of the last one to end. A port that is
        // listened on is still refused.
        if (!error)
            _acceptor.set_option(asio::socket_base::reuse_address(true), error);
        if (!error)
            _acceptor.bind(endpoint, error);
        if (!error)
            _acceptor.listen(asio::socket_base::max_listen_connections, error);
        if (error && _acceptor.is_open()) {
            beast::error_code ignored;
            _acceptor.close(ignored);
        }
        return _acceptor.is_open();
    }

    /// Starts to take connections, and starts again should that fail.
    void SpawnAccept() {
        asio::co_spawn(_io, Accept(), [this](const std::exception_ptr& failure) {
            if (failure)
                SpawnAccept();
        });
    }

    /// Takes connections on a thread of its own, and hands them to the reading threads in turn, so that new ones are
    /// taken however busy those are.
    asio::awaitable<void> Accept() {
        asio::steady_timer pause(_io);
        for (std::size_t next = 0;; ++next) {
            asio::io_context& reader = _readers[next % _readers.size()]->Context();
            auto [error, socket] = co_await _acceptor.async_accept(reader, AWAITED);
            if (error == asio::error::operation_aborted)
                co_return;
            // Out of descriptors, or of memory. The connection stays queued, and taking it again at once would spin.
            if (!error) {
                try {
                    beast::error_code ignored;
                    socket.set_option(tcp::no_delay(true), ignored);
                    // A connection whose memory ran out ends alone.
                    asio::co_spawn(reader, Serve(beast::tcp_stream(std::move(socket))),
                                   [](const std::exception_ptr&) {});
                } catch (const std::bad_alloc&) {
                    error = asio::error::no_memory;
                }
            }
            if (error) {
                pause.expires_after(ACCEPT_PAUSE);
                co_await pause.async_wait(AWAITED);
            }
        }
    }

    /// glibc keeps what each thread's arena freed for that thread to use again, and gives the system back only what
    /// lies at the top of an arena, so after a crowd the server would keep its peak for good. Once the connections
    /// have held much and then little, the heap is trimmed, on a thread of the calls, since that takes a while.
    asio::awaitable<void> TrimHeap() {
        asio::steady_timer wait(_io);
        for (bool wasBusy = false;;) {
            wait.expires_after(TRIM_CHECK);
            if (const auto [error] = co_await wait.async_wait(AWAITED); error)
                co_return;
            const bool isBusy = _budget.TakePeak() >= TRIM_AFTER;
            if (wasBusy && !isBusy)
                asio::post(_calls.Executor(), [] { malloc_trim(0); });
            wasBusy = isBusy;
        }
    }

    /// Serves one request after another until the client ends the connection, waits too long, or is refused.
    asio::awaitable<void> Serve(beast::tcp_stream stream) {
        beast::flat_buffer buffer(BUFFER_SIZE);
        MemoryBudget::Grant grant(_budget);
        const std::optional<asio::ip::address> peer = PeerOf(stream);
        const std::string address = peer ? BoundedAddress(*peer) : "unknown";
        const bool isTrusted = peer && !_proxies.IsEmpty() && _proxies.Trusts(TrustedProxies::Of(*peer));
        for (bool isLast = false; !isLast;) {
            stream.expires_after(IDLE_WAIT);
            if (buffer.size() == 0) {
                buffer.shrink_to_fit();
                const auto [error, size] = co_await stream.async_read_some(buffer.prepare(FIRST_READ), AWAITED);
                if (error)
                    co_return;
                buffer.commit(size);
            }
            const auto deadline = std::chrono::steady_clock::now() + _requestDeadline;
            stream.expires_at(deadline);
            std::optional<Reply> reply;
            int version = 11;
            {
                RequestReader request(grant);
                reply = co_await Answer(stream, buffer, request, grant, address, isTrusted, deadline);
                if (!reply)
                    co_return;
                reply->IsLast = reply->IsLast || !request.keep_alive();
                version = request.Version();
            }
            // The request's body is gone, and the reply is held instead.
            if (!grant.Resize(reply->Body.size()))
                reply = Busy();

            http::response<http::string_body> response(reply->Status, version);
            if (reply->Status == http::status::ok)
                response.set(http::field::content_type, "application/json; charset=utf-8");
            if (reply->Status == http::status::service_unavailable)
                response.set(http::field::retry_after, "1");
            response.body() = std::move(reply->Body);
            response.keep_alive(!reply->IsLast);
            response.prepare_payload();
            stream.expires_after(REPLY_DEADLINE);
            if (const auto [error, size] = co_await http::async_write(stream, response, AWAITED); error)
                co_return;
            grant.Resize(0);
            isLast = reply->IsLast;
        }
        co_await Linger(stream, buffer);
    }

    /// Reads a request whole and runs it, when it is a call. Nothing when the request came too slowly or was cut short.
    /// On a connection of a trusted proxy, the request itself says whose it is, rather than `connectionAddress`.
    asio::awaitable<std::optional<Reply>> Answer(beast::tcp_stream& stream, beast::flat_buffer& buffer,
                                                 RequestReader& request, MemoryBudget::Grant& grant,
                                                 const std::string& connectionAddress, bool isTrusted,
                                                 std::chrono::steady_clock::time_point deadline) {
        beast::error_code error = co_await Read(stream, buffer, request, true, deadline);
        if (!error && !request.IsCall())
            co_return Reply{.Status = http::status::not_found};
        // A proxy may send the calls of many callers on one connection, so each request says whose it is.
        const std::string address =
            isTrusted && !error ? ForwardedAddress(request, connectionAddress) : connectionAddress;
        if (address.empty())
            co_return Reply{.Status = http::status::bad_request};
        if (!error && !request.is_done() && request.ExpectsContinue() && request.Version() == 11)
            std::tie(error, std::ignore) = co_await asio::async_write(stream, asio::buffer(CONTINUE), AWAITED);
        if (!error)
            error = co_await Read(stream, buffer, request, false, deadline);
        if (error)
            co_return IsRefusal(error) ? std::optional(Refusal(error, request)) : std::nullopt;

        try {
            if (request.IsCompressed()) {
                const RequestReader::Inflation inflation = co_await asio::co_spawn(
                    _inflation.Executor(),
                    [&]() -> asio::awaitable<RequestReader::Inflation> { co_return request.Inflate(); },
                    asio::use_awaitable);
                if (inflation != RequestReader::Inflation::Whole)
                    co_return Refusal(inflation);
            }
            co_return co_await asio::co_spawn(
                _calls.Executor(), [&]() -> asio::awaitable<Reply> { co_return Run(request, grant, address); },
                asio::use_awaitable);
        } catch (const std::exception&) {
            co_return Reply{.Status = http::status::internal_server_error};
        }
    }

    /// The caller's address that a trusted proxy's request names in the last hop of `X-Forwarded-For`, or the proxy's
    /// own for a request that it made itself, without the field. Empty when the hop names no address: a proxy that
    /// adds none passes on what its caller said, which could be anything.
    static std::string ForwardedAddress(const RequestReader& request, const std::string& proxyAddress) {
        if (!request.HasForwardedFor())
            return proxyAddress;
        const std::optional<TrustedProxies::Address> hop = TrustedProxies::LastHop(request.ForwardedFor());
        return hop ? BoundedAddress(asio::ip::address_v6(*hop)) : std::string();
    }

    /// Reads until the header, or the whole request, is in. The stream's time-out ends a read only when it waits, and
    /// one that always finds bytes never does, so the deadline is checked between reads too.
    static asio::awaitable<beast::error_code> Read(beast::tcp_stream& stream, beast::flat_buffer& buffer,
                                                   RequestReader& request, bool headerOnly,
                                                   std::chrono::steady_clock::time_point deadline) {
        beast::error_code error;
        while (!error && !(headerOnly ? request.is_header_done() : request.is_done())) {
            if (std::chrono::steady_clock::now() >= deadline)
                co_return beast::error::timeout;
            std::tie(error, std::ignore) = co_await http::async_read_some(stream, buffer, request, AWAITED);
        }
        co_return error;
    }

    /// Runs a call whose request has been read whole, and inflated, on a thread of the calls.
    Reply Run(RequestReader& request, MemoryBudget::Grant& grant, const std::string& address) {
        std::string result = _backend->Handle(request.Body(), address);
        std::string().swap(request.Body());
        grant.Resize(0);
        return {.Body = std::move(result), .IsLast = false};
    }

    /// Lets the client read the last reply before the connection ends: were it closed with a request's rest unread,
    /// the client would be sent a reset, and might lose the reply. What it goes on sending is thrown away, up to
    /// `LINGER_BYTES`: a client that sends more after its refusal is sent the reset.
    static asio::awaitable<void> Linger(beast::tcp_stream& stream, beast::flat_buffer& buffer) {
        beast::error_code error;
        stream.socket().shutdown(tcp::socket::shutdown_send, error);
        // The stream's time-out ends a read only when it waits, and one that always finds bytes never does.
        const auto end = std::chrono::steady_clock::now() + IDLE_WAIT;
        stream.expires_at(end);
        buffer.clear();
        for (std::size_t read = 0, size = 0; !error && read < LINGER_BYTES && std::chrono::steady_clock::now() < end;
             read += size)
            std::tie(error, size) = co_await stream.async_read_some(buffer.prepare(BUFFER_SIZE), AWAITED);
    }

    Server* _backend = nullptr;
    const milliseconds _requestDeadline;
    const TrustedProxies _proxies;
    MemoryBudget _budget;
    /// Each reads and writes the connections that it is handed. They outlive the rest, since a connection that is
    /// being taken is already theirs.
    std::vector<std::unique_ptr<Workers>> _readers;
    /// Takes the connections, and trims the heap.
    asio::io_context _io;
    tcp::acceptor _acceptor{_io};
    Workers _calls{CALL_THREADS};
    Workers _inflation{INFLATION_THREADS};
    std::thread _thread;
};

HttpListener::HttpListener(const std::string& host, int port, Options options)
    : _front(std::make_unique<Front>(host, port, options)), _port(_front->Port()) {}

HttpListener::HttpListener(Server& backend, const std::string& host, int port, milliseconds requestDeadline)
    : HttpListener(backend, host, port, Options{.RequestDeadline = requestDeadline}) {}

HttpListener::HttpListener(Server& backend, const std::string& host, int port, Options options)
    : HttpListener(host, port, options) {
    Serve(backend);
}

HttpListener::~HttpListener() = default;

void HttpListener::Serve(Server& backend) {
    _front->Serve(backend);
}

} // namespace vantrel::server
