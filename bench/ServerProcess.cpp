/*
 * Starts a real server process on a free loopback port and talks to it over plain sockets, so that
 * benchmarks can time its replies. The constructor returns once the server accepts a connection. A
 * call is then written as HTTP text by PostCall and carried by Exchange, which opens a connection
 * through Connect, sends and reads under one deadline, and closes it. Ask adds JSON parsing and an
 * exception on failure, while HonestReads uses Exchange directly, because there a missing answer
 * is a figure to count.
 */
#include "ServerProcess.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

namespace vantrel::server {
namespace {

/// The descriptors that many systems start a program with.
constexpr rlim_t COMMON_DESCRIPTOR_LIMIT = 1024;
/// Honest reads beside a crowd, one every 0.1 s, each on a new connection. One that takes longer than the patience
/// counts as unanswered.
constexpr int HONEST_READS = 50;
constexpr auto HONEST_INTERVAL = std::chrono::milliseconds(100);
constexpr auto HONEST_PATIENCE = std::chrono::seconds(2);

/// A port on 127.0.0.1 that nobody listens on now.
int FreePort() {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system choose; getsockname then tells which port it chose, and closing the
    // socket gives it up for the server to bind.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    bind(socket, reinterpret_cast<sockaddr*>(&address), length);
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    close(socket);
    return ntohs(address.sin_port);
}

/// Sets the soft limit of this process's descriptors, within the hard one.
void LimitDescriptors(rlim_t soft) {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    // A soft limit above the hard one would be refused, so RLIM_INFINITY ends up as the hard limit
    // itself.
    limit.rlim_cur = std::min(soft, limit.rlim_max);
    setrlimit(RLIMIT_NOFILE, &limit);
}

} // namespace

int Connect(int port, std::uint8_t source, bool waits) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | (waits ? 0 : SOCK_NONBLOCK), 0);
    // The port is chosen as the connection is made, by its whole address: a port chosen as the socket is bound may not
    // be one that an earlier connection waits on, and the large readers leave some 20,000 of those.
    const int atConnect = 1;
    setsockopt(socket, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &atConnect, sizeof atConnect);
    sockaddr_in from{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK - 1 + source)}};
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    // EINPROGRESS is how a socket that does not wait reports a connection under way, so it counts
    // as success only there. The caller owns the socket that is returned and must close it.
    if (bind(socket, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
        (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 &&
         (waits || errno != EINPROGRESS))) {
        close(socket);
        return -1;
    }
    return socket;
}

ServerProcess::ServerProcess() : _port(FreePort()) {
    // A child inherits the limits in force when it is started, so this has to come before the
    // process is made. Raising the limit afterwards changes this process alone.
    LimitDescriptors(COMMON_DESCRIPTOR_LIMIT);
    _process.emplace(std::vector<std::string>{VANTREL_SERVER_PROGRAM, "--data", _folder.Path(), "--listen",
                                              fmt::format("127.0.0.1:{}", _port)},
                     ChildProcess::Environment({}));
    // As many as may be, for the benchmark's own ends of the connections.
    LimitDescriptors(RLIM_INFINITY);
    // Tries up to 101 times with 50 ms between, so about five seconds; a server that has already
    // ended is given up at once.
    for (int tries = 0;; ++tries) {
        if (const int socket = Connect(_port); socket >= 0) {
            close(socket);
            break;
        }
        if (tries == 100 || _process->HasEnded())
            throw std::runtime_error("vantrel-server did not start");
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

HttpConnection ServerProcess::Connection() const {
    return HttpConnection(fmt::format("http://127.0.0.1:{}", _port));
}

// `fields` goes in as it is, so each header line in it must bring its own \r\n.
std::string PostCall(std::string_view body, std::string_view fields) {
    return fmt::format("POST /call HTTP/1.1\r\nHost: 127.0.0.1\r\n{}Content-Length: {}\r\n\r\n{}", fields, body.size(),
                       body);
}

std::optional<double> Exchange(int port, std::string_view request, std::chrono::milliseconds patience,
                               std::string* reply, std::uint8_t source) {
    // Taken before connecting, so the time returned includes making the connection.
    const auto start = std::chrono::steady_clock::now();
    // Never below zero, because poll takes a negative timeout as a wait without end.
    const auto left = [&] {
        return static_cast<int>(std::max<std::int64_t>(0, std::chrono::duration_cast<std::chrono::milliseconds>(
                                                              start + patience - std::chrono::steady_clock::now())
                                                              .count()));
    };
    const int socket = Connect(port, source);
    if (socket < 0)
        return std::nullopt;
    std::string received;
    std::size_t sent = 0;
    for (std::size_t end = std::string::npos; received.size() < end;) {
        // Room to write is asked for only while some of the request is unsent; otherwise an idle
        // socket would wake poll at once, over and over.
        pollfd ready{.fd = socket, .events = static_cast<short>(sent < request.size() ? POLLIN | POLLOUT : POLLIN)};
        if (poll(&ready, 1, left()) <= 0)
            break;
        // Connect made a socket that waits, so MSG_DONTWAIT keeps a large request from blocking
        // past the deadline. MSG_NOSIGNAL turns a connection closed by the server into an error
        // instead of a signal that ends this process.
        if ((ready.revents & POLLOUT) != 0) {
            const ssize_t part =
                send(socket, request.data() + sent, request.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
            sent += static_cast<std::size_t>(std::max<ssize_t>(part, 0));
        }
        if ((ready.revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
            std::array<char, 1 << 16> buffer{};
            const ssize_t part = recv(socket, buffer.data(), buffer.size(), MSG_DONTWAIT);
            if (part <= 0 && errno != EAGAIN)
                break;
            received.append(buffer.data(), static_cast<std::size_t>(std::max<ssize_t>(part, 0)));
        }
        if (const std::size_t header = received.find("\r\n\r\n");
            end == std::string::npos && header != std::string::npos) {
            const std::size_t length = received.find("Content-Length: ");
            // The label is 16 characters long. With the blank line found at 80 and a length of 25,
            // the reply ends at 80 + 4 + 25 = 109. Comparing with `header` rejects both a label
            // inside the body and npos, the largest value, and then the reply ends with its
            // headers.
            end = header + 4 + (length < header ? std::stoul(received.substr(length + 16)) : 0);
        }
    }
    close(socket);
    const std::size_t header = received.find("\r\n\r\n");
    if (header == std::string::npos || !received.starts_with("HTTP/1.1 200 "))
        return std::nullopt;
    if (reply)
        *reply = received.substr(header + 4);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

nlohmann::json Ask(int port, const nlohmann::json& call, std::uint8_t source) {
    std::string reply;
    if (!Exchange(port, PostCall(call.dump()), std::chrono::seconds(30), &reply, source))
        throw std::runtime_error("vantrel-server did not answer " + call["Call"].get<std::string>());
    return nlohmann::json::parse(reply);
}

bool IsResult(std::string_view body) {
    return body.starts_with(R"({"Result":)");
}

bool IsRefusal(std::string_view body) {
    // Compares bytes, so it depends on the server writing Code first and without spaces.
    return body.starts_with(R"({"Error":{"Code":1199,)");
}

// A reply without a ticket throws too, since a JSON null does not convert to a string.
std::string NewTicket(int port, std::string_view device, std::uint8_t source) {
    return Ask(port, {{"Call", "LoginWithCustomID"}, {"Body", {{"CustomId", device}, {"CreateAccount", true}}}},
               source)["Result"]["SessionTicket"];
}

std::string BalanceRead(const std::string& ticket) {
    return PostCall(nlohmann::json{{"Call", "request_HardCurrency_Get"}, {"Ticket", ticket}}.dump());
}

void HonestReads(benchmark::State& state, int port, const std::string& read) {
    std::vector<double> seconds;
    int unanswered = 0;
    auto next = std::chrono::steady_clock::now();
    // Start times are fixed in advance, so a slow read does not shift the schedule: after one of
    // 250 ms, the next two are already due and go out without a pause.
    for (int i = 0; i < HONEST_READS; ++i, next += HONEST_INTERVAL) {
        std::this_thread::sleep_until(next);
        std::string reply;
        const std::optional<double> took = Exchange(port, read, HONEST_PATIENCE, &reply);
        // A reply with status 200 may still carry an error, so the currency's name must be in it
        // as well.
        if (took && reply.find("HardCurrency") != std::string::npos)
            seconds.push_back(*took);
        else
            ++unanswered;
    }
    std::ranges::sort(seconds);
    // The share is of all 50 reads, not of those answered: 0.95 gives index 47. When fewer were
    // answered, the index stops at the slowest of them.
    const auto at = [&](double share) {
        return seconds.empty()
                   ? 0
                   : 1e3 * seconds[std::min(seconds.size() - 1, static_cast<std::size_t>(share * HONEST_READS))];
    };
    state.counters["honest_ms_median"] = at(0.5);
    state.counters["honest_ms_p95"] = at(0.95);
    state.counters["honest_ms_slowest"] = seconds.empty() ? 0 : 1e3 * seconds.back();
    state.counters["honest_unanswered"] = unanswered;
}

} // namespace vantrel::server
