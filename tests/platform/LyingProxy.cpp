#include "LyingProxy.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace vantrel {
namespace {

constexpr int POLL_MILLISECONDS = 50;

sockaddr_in Loopback(int port) {
    return {.sin_family = AF_INET,
            .sin_port = htons(static_cast<std::uint16_t>(port)),
            .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

/// Whether the socket has something to read before the proxy is stopped.
bool AwaitInput(int socket, const std::stop_token& stop) {
    pollfd waiting{.fd = socket, .events = POLLIN};
    // `poll` gives 0 only on a time-out, so an error or a hang-up counts as input too and is left
    // for the following `recv` or `accept` to report.
    while (!stop.stop_requested())
        if (poll(&waiting, 1, POLL_MILLISECONDS) != 0)
            return true;
    return false;
}

/// Reads one request or reply of HTTP/1.1 with a `Content-Length`, or until the connection ends; its body, or nothing
/// when the connection ended first.
std::optional<std::string> ReadMessage(int socket, const std::stop_token& stop) {
    std::string text;
    std::size_t headEnd = std::string::npos;
    std::optional<std::size_t> length;
    char buffer[65536];
    // Reading goes on until the length is known and the body complete: with a head of 100 bytes
    // and a length of 20, until 124 bytes are there.
    while (!length || text.size() < headEnd + 4 + *length) {
        if (!AwaitInput(socket, stop))
            return std::nullopt;
        const ssize_t part = recv(socket, buffer, sizeof buffer, 0);
        // 0 is the peer's close, which is how a message without a length finds its end.
        if (part <= 0)
            break;
        text.append(buffer, static_cast<std::size_t>(part));
        // The whole text is searched after each part, so a blank line split between two parts is
        // still found.
        if (headEnd == std::string::npos && (headEnd = text.find("\r\n\r\n")) != std::string::npos) {
            std::string head = text.substr(0, headEnd);
            for (char& letter : head)
                letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
            // The leading line break keeps the match to the start of a field; field and break are
            // 17 characters, and `stoul` skips the space after them.
            if (const std::size_t field = head.find("\r\ncontent-length:"); field != std::string::npos)
                length = std::stoul(head.substr(field + 17));
        }
    }
    if (headEnd == std::string::npos)
        return std::nullopt;
    return text.substr(headEnd + 4, length.value_or(std::string::npos));
}

// `send` may take only part of the text, hence the loop. MSG_NOSIGNAL turns a client that has hung
// up into a false result, where SIGPIPE would end the test process.
bool SendAll(int socket, std::string_view text) {
    while (!text.empty()) {
        const ssize_t part = send(socket, text.data(), text.size(), MSG_NOSIGNAL);
        if (part <= 0)
            return false;
        text.remove_prefix(static_cast<std::size_t>(part));
    }
    return true;
}

/// The server's reply to a call, on a connection of its own.
std::string AskServer(int port, const std::string& body, const std::stop_token& stop) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = Loopback(port);
    std::optional<std::string> reply;
    if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        SendAll(socket, fmt::format("POST /call HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                                    "Content-Length: {}\r\nConnection: close\r\n\r\n{}",
                                    body.size(), body)))
        reply = ReadMessage(socket, stop);
    close(socket);
    return reply.value_or("");
}

} // namespace

LyingProxy::LyingProxy(int serverPort, Lie lie) : _serverPort(serverPort), _lie(std::move(lie)) {
    _listener = ::socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system pick a free one, which `getsockname` then reads back.
    sockaddr_in address = Loopback(0);
    socklen_t size = sizeof address;
    if (bind(_listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(_listener, 8) != 0 ||
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        throw std::runtime_error("The proxy could not listen on 127.0.0.1");
    _port = ntohs(address.sin_port);
    // Started last, since the thread uses the listener at once.
    _thread = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
}

LyingProxy::~LyingProxy() {
    _thread.request_stop();
    _thread.join();
    close(_listener);
}

std::string LyingProxy::Url() const {
    return fmt::format("http://127.0.0.1:{}", _port);
}

// Each field in `fields` must bring its own closing line break, as only the head's final one is
// added.
std::string LyingProxy::Reply(const std::string& body, const std::string& fields) {
    return fmt::format("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: {}\r\n{}\r\n{}",
                       body.size(), fields, body);
}

// One connection at a time, as one client makes them.
void LyingProxy::Serve(const std::stop_token& stop) {
    while (AwaitInput(_listener, stop))
        if (const int client = accept(_listener, nullptr, nullptr); client >= 0) {
            Carry(client, stop);
            close(client);
        }
}

void LyingProxy::Carry(int client, const std::stop_token& stop) {
    const std::optional<std::string> request = ReadMessage(client, stop);
    if (!request)
        return;
    // The server has been asked before the callback runs, whatever the callback then answers; a
    // server that can't be reached gives it an empty body.
    const Answer answer = _lie(++_requests, AskServer(_serverPort, *request, stop));
    if (answer.Pause.count() == 0) {
        SendAll(client, answer.Text);
        return;
    }
    // At a pause of 50 ms, 200 bytes take 10 seconds. The stop is checked at each byte, so the
    // destructor needn't wait for the rest.
    for (const char byte : answer.Text) {
        if (stop.stop_requested() || !SendAll(client, {&byte, 1}))
            return;
        std::this_thread::sleep_for(answer.Pause);
    }
}

} // namespace vantrel
