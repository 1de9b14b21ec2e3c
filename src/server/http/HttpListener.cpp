#include "server/http/HttpListener.h"

#include "server/Server.h"

#include <fmt/core.h>
#include <httplib.h>

namespace vantrel::server {
namespace {

/// An open connection holds a thread, and callers that wait together share a commit.
constexpr std::size_t THREADS = 64;

} // namespace

HttpListener::HttpListener(Server& backend, const std::string& host, int port)
    : _http(std::make_unique<httplib::Server>()), _port(port) {
    _http->new_task_queue = [] { return new httplib::ThreadPool(THREADS); };
    _http->set_tcp_nodelay(true).set_keep_alive_max_count(1000).set_keep_alive_timeout(2);
    // The library's default would let a second server share the port unnoticed.
    _http->set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    // Whatever else is asked is turned away before its body is read. The failing provider drops the connection, so
    // that the unread body is not taken for the next request.
    _http->set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        if (request.method == "POST" && request.path == "/call" && !request.is_multipart_form_data())
            return httplib::Server::HandlerResponse::Unhandled;
        response.status = 404;
        response.set_content_provider("text/plain", [](std::size_t, httplib::DataSink&) { return false; });
        return httplib::Server::HandlerResponse::Handled;
    });
    _http->Post("/call",
                [&backend](const httplib::Request&, httplib::Response& response, const httplib::ContentReader& read) {
                    // Counted as it arrives, since a chunked or compressed body does not declare its size. The handler
                    // refuses what is too large or cut short.
                    std::string body;
                    read([&](const char* data, std::size_t size) {
                        if (body.size() <= MAX_REQUEST_SIZE)
                            body.append(data, size);
                        return true;
                    });
                    response.set_content(backend.Handle(body), "application/json; charset=utf-8");
                });

    if (port == 0)
        _port = _http->bind_to_any_port(host);
    else if (!_http->bind_to_port(host, port))
        _port = -1;
    if (_port < 0)
        throw std::runtime_error(fmt::format("Can't listen on {}:{}", host, port));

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
