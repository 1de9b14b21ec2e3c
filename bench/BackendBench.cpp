// Durable gem-changing calls over loopback, against bare commits on the same disk, and against the number of accounts;
// and the server on its own, beside clients that flood it with header fields or hold connections open.

#include "ChildProcess.h"
#include "engine/core/Files.h"
#include "platform/backend/HttpConnection.h"
#include "server/Server.h"
#include "server/core/Database.h"
#include "server/http/HttpListener.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace vantrel::server {
namespace {

constexpr int PLAYERS = 32;
/// Numbers of accounts. At either size the players are spread evenly over all the accounts, as the players who are
/// online at one time are, and each account has the same history.
constexpr int SMALL = 100;
constexpr int LARGE = 100'000;
/// Per player. Many short rounds give a steadier median than a few long ones.
constexpr int CALLS_PER_ROUND = 150;
constexpr int BARE_COMMITS_PER_ROUND = 2000;

double SecondsOf(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void InParallel(const auto& play) {
    std::vector<std::jthread> players;
    for (int player = 0; player < PLAYERS; ++player)
        players.emplace_back(play, player);
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

std::string LogIn(Server& backend, int account) {
    const std::string request =
        fmt::format(R"({{"Call": "LoginWithCustomID", "Body": {{"CustomId": "{}", "CreateAccount": true}}}})", account);
    return nlohmann::json::parse(backend.Handle(request))["Result"]["SessionTicket"];
}

/// Call ids are scattered, as a device's are.
std::string PrizeRequest(const std::string& ticket, std::uint64_t number) {
    return fmt::format(R"({{"Call": "request_GiveMiniGameReward", "Id": "{:016x}", "Ticket": "{}",)"
                       R"( "Body": {{"Id": "ClawMachine", "Type": "MiniChest", "Index": 0}}}})",
                       number * 0x9E3779B97F4A7C15, ticket);
}

/// The game's configuration, in which one claw may pay for every prize that the measured calls pay.
std::string ConfigurationIn(const TemporaryFolder& folder) {
    nlohmann::json config = nlohmann::json::parse(ReadFile(VANTREL_ASSETS_DIR "/backend.json").value());
    config["MiniGameLimits"]["ClawMachine"]["PrizesPerGrab"] = 1'000'000'000;
    const std::string path = folder.Path() + "/backend.json";
    WriteFile(path, config.dump());
    return path;
}

std::string ClawRequest(const std::string& ticket) {
    return fmt::format(R"({{"Call": "request_DecreaseMiniGameTicketCount", "Id": "claw", "Ticket": "{}",)"
                       R"( "Body": {{"Id": "ClawMachine"}}}})",
                       ticket);
}

/// A backend behind loopback HTTP, whose accounts have each logged in, used a claw and won a prize.
class Backend {
public:
    explicit Backend(int accounts) : _server({ConfigurationIn(_folder), _folder.Path()}) {
        AddAccounts(accounts);
        for (int player = 0; player < PLAYERS; ++player)
            _tickets.push_back(LogIn(_server, player * accounts / PLAYERS));
        // Unmeasured, so that statements and caches are warm.
        SecondsPerCall();
    }

    /// Each player makes its calls one after another, as fast as the replies come. Throws the first refusal.
    double SecondsPerCall() {
        // Fresh for each round, since the listener closes connections that wait or have served many calls.
        const HttpListener listener(_server, "127.0.0.1", 0);
        std::vector<std::unique_ptr<HttpConnection>> connections;
        for (int player = 0; player < PLAYERS; ++player) {
            connections.push_back(
                std::make_unique<HttpConnection>(fmt::format("http://127.0.0.1:{}", listener.Port())));
            connections.back()->Exchange("{}");
        }

        std::string refusal;
        std::mutex refusalMutex;
        const double seconds = SecondsOf([&] {
            InParallel([&](int player) {
                for (int i = 0; i < CALLS_PER_ROUND; ++i) {
                    const std::uint64_t number = ++_calls[player] * PLAYERS + player;
                    std::string reply = connections[player]->Exchange(PrizeRequest(_tickets[player], number));
                    if (!reply.starts_with("{\"Result\"")) {
                        const std::scoped_lock lock(refusalMutex);
                        refusal = std::move(reply);
                    }
                }
            });
        });
        if (!refusal.empty())
            throw std::runtime_error(refusal);
        return seconds / (PLAYERS * CALLS_PER_ROUND);
    }

    const std::string& Folder() const { return _folder.Path(); }

private:
    void AddAccounts(int accounts) {
        InParallel([&](int player) {
            for (int account = player; account < accounts; account += PLAYERS) {
                const std::string ticket = LogIn(_server, account);
                _server.Handle(ClawRequest(ticket));
                _server.Handle(PrizeRequest(ticket, 0));
            }
        });
    }

    const TemporaryFolder _folder;
    Server _server;
    std::vector<std::string> _tickets;
    std::vector<std::uint64_t> _calls = std::vector<std::uint64_t>(PLAYERS);
};

double BareCommitSeconds(Database& db) {
    return SecondsOf([&] {
               for (int i = 0; i < BARE_COMMITS_PER_ROUND; ++i)
                   db.Run("INSERT INTO counts VALUES (?)", i);
           }) /
           BARE_COMMITS_PER_ROUND;
}

/// A round measures both sizes and bare commits, in an order that alternates, so that a disk that speeds up or slows
/// down favours neither. The figures are the medians of the rounds.
void BackendGemCalls(benchmark::State& state) try {
    Backend small(SMALL);
    Backend large(LARGE);
    Database bare(std::filesystem::path(small.Folder()) / "bare.db");
    bare.Run("CREATE TABLE counts (count INTEGER)");
    BareCommitSeconds(bare);

    std::vector<double> smallCosts, largeCosts, ratios, bareCosts;
    for ([[maybe_unused]] auto round : state) {
        const bool largeFirst = ratios.size() % 2 == 1;
        const double firstCost = (largeFirst ? large : small).SecondsPerCall();
        bareCosts.push_back(BareCommitSeconds(bare));
        const double secondCost = (largeFirst ? small : large).SecondsPerCall();
        smallCosts.push_back(largeFirst ? secondCost : firstCost);
        largeCosts.push_back(largeFirst ? firstCost : secondCost);
        ratios.push_back(largeCosts.back() / smallCosts.back());
        state.SetIterationTime((firstCost + secondCost) * PLAYERS * CALLS_PER_ROUND);
    }

    const double slowerCost = std::max(Median(smallCosts), Median(largeCosts));
    state.counters["us/call at 100 accounts"] = 1e6 * Median(smallCosts);
    state.counters["us/call at 100000 accounts"] = 1e6 * Median(largeCosts);
    state.counters["cost at 100000 / at 100"] = Median(ratios);
    state.counters["us/bare commit"] = 1e6 * Median(bareCosts);
    state.counters["calls/bare commit"] = Median(bareCosts) / slowerCost;
} catch (const std::exception& error) {
    state.SkipWithError(error.what());
}

BENCHMARK(BackendGemCalls)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

/// Connections that flood the server with header fields at once, each opened again when the server ends it.
constexpr int FLOODS = 64;
constexpr auto FLOODING = std::chrono::seconds(5);
/// Connections that one client holds open, half of them silent and half with a request begun.
constexpr int WAITING = 1000;
constexpr int HONEST_CALLS = 20;
/// The descriptors that many systems start a program with.
constexpr rlim_t COMMON_DESCRIPTOR_LIMIT = 1024;

/// A connection to 127.0.0.1 from 127.0.0.`source`, as from a machine of its own; -1 when it could not be made.
int Connect(int port, std::uint8_t source = 1) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port is chosen as the connection is made, by its whole address: a port chosen as the socket is bound may not
    // be one that an earlier connection waits on, and the large readers leave some 20,000 of those.
    const int atConnect = 1;
    setsockopt(socket, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &atConnect, sizeof atConnect);
    sockaddr_in from{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK - 1 + source)}};
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (bind(socket, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
        connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(socket);
        return -1;
    }
    return socket;
}

/// A port on 127.0.0.1 that nobody listens on now.
int FreePort() {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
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
    limit.rlim_cur = std::min(soft, limit.rlim_max);
    setrlimit(RLIMIT_NOFILE, &limit);
}

/// `vantrel-server` as it is run, in a folder of its own, started with the descriptors that many systems give.
class ServerProcess {
public:
    ServerProcess() : _port(FreePort()) {
        LimitDescriptors(COMMON_DESCRIPTOR_LIMIT);
        _process.emplace(std::vector<std::string>{VANTREL_SERVER_PROGRAM, "--data", _folder.Path(), "--listen",
                                                  fmt::format("127.0.0.1:{}", _port)},
                         ChildProcess::Environment({}));
        // As many as may be, for the benchmark's own ends of the connections.
        LimitDescriptors(RLIM_INFINITY);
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

    int Port() const { return _port; }
    double ResidentMB() const { return _process->ReadMemory().Resident; }
    int Id() const { return _process->Id(); }
    bool HasEnded() { return _process->HasEnded(); }

    /// A player's connection, as the game makes it.
    HttpConnection Connection() const { return HttpConnection(fmt::format("http://127.0.0.1:{}", _port)); }

private:
    const TemporaryFolder _folder;
    const int _port;
    std::optional<ChildProcess> _process;
};

/// How much the server's resident memory grows while 64 connections send header fields as fast as it takes them.
void ServerHeaderFloods(benchmark::State& state) try {
    const ServerProcess server;
    const std::string start = "POST /call HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    std::string fields;
    for (int i = 0; i < 64; ++i)
        fields += fmt::format("X-Flood-{}: {}\r\n", i, std::string(1000, 'a'));
    const auto open = [&] {
        const int socket = Connect(server.Port());
        if (socket < 0 || send(socket, start.data(), start.size(), MSG_NOSIGNAL) < 0)
            throw std::runtime_error("vantrel-server refused a connection");
        return socket;
    };

    const double before = server.ResidentMB();
    double most = before;
    std::size_t sent = 0;
    int opened = 0;
    for ([[maybe_unused]] auto round : state) {
        std::vector<int> floods;
        for (int i = 0; i < FLOODS; ++i, ++opened)
            floods.push_back(open());
        auto sampled = std::chrono::steady_clock::now();
        for (const auto end = sampled + FLOODING; std::chrono::steady_clock::now() < end;) {
            for (int& socket : floods) {
                const ssize_t part = send(socket, fields.data(), fields.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
                if (part >= 0) {
                    sent += static_cast<std::size_t>(part);
                } else if (errno != EAGAIN && errno != EINTR) {
                    close(socket);
                    socket = open();
                    ++opened;
                }
            }
            if (const auto now = std::chrono::steady_clock::now(); now - sampled > std::chrono::milliseconds(50)) {
                most = std::max(most, server.ResidentMB());
                sampled = now;
            }
        }
        for (const int socket : floods)
            close(socket);
    }
    state.counters["resident_MB_before"] = before;
    state.counters["resident_growth_MB"] = most - before;
    state.counters["sent_MB"] = static_cast<double>(sent) / 1e6;
    state.counters["connections"] = opened;
} catch (const std::exception& error) {
    state.SkipWithError(error.what());
}

/// How long honest calls take, each on a new connection, while one client holds 1000 others open.
void ServerBesideWaitingConnections(benchmark::State& state) try {
    const ServerProcess server;
    const std::string ticket = nlohmann::json::parse(server.Connection().Exchange(
        R"({"Call": "LoginWithCustomID", "Body": {"CustomId": "honest", "CreateAccount": true}})"))["Result"]
                                                                                                   ["SessionTicket"];
    const std::string call = fmt::format(R"({{"Call": "GetTitleData", "Ticket": "{}"}})", ticket);
    const std::string begun = "POST /call HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Padding: ";

    std::vector<double> alone;
    std::vector<double> beside;
    const auto calls = [&](std::vector<double>& seconds) {
        for (int i = 0; i < HONEST_CALLS; ++i)
            seconds.push_back(SecondsOf([&] {
                if (!server.Connection().Exchange(call).starts_with("{\"Result\""))
                    throw std::runtime_error("an honest call was refused");
            }));
    };
    for ([[maybe_unused]] auto round : state) {
        calls(alone);
        std::vector<int> waiting;
        for (int i = 0; i < WAITING; ++i) {
            const int socket = Connect(server.Port());
            if (socket < 0)
                throw std::runtime_error("vantrel-server refused a connection");
            if (i % 2 == 1)
                send(socket, begun.data(), begun.size(), MSG_NOSIGNAL);
            waiting.push_back(socket);
        }
        calls(beside);
        for (const int socket : waiting)
            close(socket);
    }
    state.counters["alone_ms_median"] = 1e3 * Median(alone);
    state.counters["beside_ms_median"] = 1e3 * Median(beside);
    state.counters["beside_ms_slowest"] = 1e3 * std::ranges::max(beside);
} catch (const std::exception& error) {
    state.SkipWithError(error.what());
}

BENCHMARK(ServerHeaderFloods)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(ServerBesideWaitingConnections)->Iterations(5)->Unit(benchmark::kMillisecond);

/// Crowds come from 127.0.0.2 on, as many addresses as this, so that no limit per address could be what holds them.
constexpr int CROWD_ADDRESSES = 250;
/// Honest reads beside a crowd, one every 0.1 s, each on a new connection. One that takes longer than the patience
/// counts as unanswered.
constexpr int HONEST_READS = 50;
constexpr auto HONEST_INTERVAL = std::chrono::milliseconds(100);
constexpr auto HONEST_PATIENCE = std::chrono::seconds(2);
/// How long the server has to give its memory back once a crowd has gone.
constexpr auto SETTLING = std::chrono::seconds(10);
/// A cloud save as large as the game may keep: ten documents of 512 KiB.
constexpr int SAVE_DOCUMENTS = 10;
constexpr std::size_t DOCUMENT_SIZE = 512 << 10;

std::string PostCall(std::string_view body, std::string_view fields = "") {
    return fmt::format("POST /call HTTP/1.1\r\nHost: 127.0.0.1\r\n{}Content-Length: {}\r\n\r\n{}", fields, body.size(),
                       body);
}

/// Sends `request` whole on a new connection and reads the reply whole. The seconds that took, or nothing when the
/// reply did not come whole within `patience`.
std::optional<double> Exchange(int port, std::string_view request, std::chrono::milliseconds patience,
                               std::string* reply = nullptr) {
    const auto start = std::chrono::steady_clock::now();
    const auto left = [&] {
        return static_cast<int>(std::max<std::int64_t>(0, std::chrono::duration_cast<std::chrono::milliseconds>(
                                                              start + patience - std::chrono::steady_clock::now())
                                                              .count()));
    };
    const int socket = Connect(port);
    if (socket < 0)
        return std::nullopt;
    std::string received;
    std::size_t sent = 0;
    for (std::size_t end = std::string::npos; received.size() < end;) {
        pollfd ready{.fd = socket, .events = static_cast<short>(sent < request.size() ? POLLIN | POLLOUT : POLLIN)};
        if (poll(&ready, 1, left()) <= 0)
            break;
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

/// A call's reply on a new connection; throws when there is none.
nlohmann::json Ask(int port, const nlohmann::json& call) {
    std::string reply;
    if (!Exchange(port, PostCall(call.dump()), std::chrono::seconds(30), &reply))
        throw std::runtime_error("vantrel-server did not answer " + call["Call"].get<std::string>());
    return nlohmann::json::parse(reply);
}

std::string NewTicket(int port, std::string_view device) {
    return Ask(port, {{"Call", "LoginWithCustomID"},
                      {"Body", {{"CustomId", device}, {"CreateAccount", true}}}})["Result"]["SessionTicket"];
}

std::string BalanceRead(const std::string& ticket) {
    return PostCall(nlohmann::json{{"Call", "request_HardCurrency_Get"}, {"Ticket", ticket}}.dump());
}

/// Gives `ticket`'s account the largest cloud save, and returns the read of it whole.
std::string LargeSaveRead(int port, const std::string& ticket) {
    nlohmann::json keys = nlohmann::json::array();
    for (int document = 0; document < SAVE_DOCUMENTS; ++document)
        keys.push_back(fmt::format("Save{}", document));
    // Three documents at a time, within the bound of a request.
    for (int first = 0; first < SAVE_DOCUMENTS; first += 3) {
        nlohmann::json data = nlohmann::json::object();
        for (int document = first; document < std::min(first + 3, SAVE_DOCUMENTS); ++document)
            data[keys[document].get<std::string>()] = std::string(DOCUMENT_SIZE, 'a' + document);
        const nlohmann::json reply = Ask(port, {{"Call", "UpdateUserData"},
                                                {"Id", fmt::format("save{}", first)},
                                                {"Ticket", ticket},
                                                {"Body", {{"Data", std::move(data)}}}});
        if (!reply.contains("Result"))
            throw std::runtime_error("the save was refused: " + reply.dump());
    }
    return PostCall(nlohmann::json{{"Call", "GetUserData"}, {"Ticket", ticket}, {"Body", {{"Keys", keys}}}}.dump());
}

/// Connections from many addresses, on a thread of their own for as long as this lives, that each send `request` but
/// for its last `heldBack` bytes, and then read nothing. A connection that the server ends is not opened again.
class Crowd {
public:
    Crowd(int port, int connections, std::string request, std::size_t heldBack = 0, int receiveBuffer = 0)
        : _request(std::move(request)), _end(_request.size() - heldBack),
          _thread([=, this] { Run(port, connections, receiveBuffer); }) {}
    ~Crowd() {
        _isOver = true;
        _thread.join();
    }
    Crowd(const Crowd&) = delete;
    Crowd& operator=(const Crowd&) = delete;

    /// Until the crowd has sent what it could, for at most `longest`.
    void WaitUntilSent(std::chrono::milliseconds longest) const {
        for (const auto end = std::chrono::steady_clock::now() + longest;
             !_isSent && std::chrono::steady_clock::now() < end;)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

    /// Connections that the server ended before the crowd did.
    int Ended() const { return _ended; }

private:
    struct Member {
        int Socket = -1;
        std::size_t Sent = 0;
    };

    void Run(int port, int connections, int receiveBuffer) {
        std::vector<Member> members;
        for (int i = 0; i < connections && !_isOver; ++i) {
            const int socket = Connect(port, static_cast<std::uint8_t>(2 + i % CROWD_ADDRESSES));
            if (socket >= 0 && receiveBuffer > 0)
                setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
            members.push_back({socket});
            Send(members.back());
        }
        while (!_isOver) {
            bool isSending = false;
            for (Member& member : members)
                isSending |= Send(member);
            _isSent = _isSent || !isSending;
            if (!isSending)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        for (const Member& member : members)
            if (member.Socket >= 0)
                close(member.Socket);
    }

    /// Whether the member has more to send.
    bool Send(Member& member) {
        if (member.Socket < 0 || member.Sent == _end)
            return false;
        const ssize_t part = send(member.Socket, _request.data() + member.Sent,
                                  std::min<std::size_t>(_end - member.Sent, 1 << 16), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (part < 0 && errno != EAGAIN && errno != EINTR) {
            close(member.Socket);
            member.Socket = -1;
            ++_ended;
            return false;
        }
        member.Sent += static_cast<std::size_t>(std::max<ssize_t>(part, 0));
        return member.Sent < _end;
    }

    const std::string _request;
    const std::size_t _end;
    std::atomic<bool> _isOver = false;
    std::atomic<bool> _isSent = false;
    std::atomic<int> _ended = 0;
    std::jthread _thread;
};

/// The most resident memory that the server has had since this began, sampled every 20 ms.
class PeakMemory {
public:
    explicit PeakMemory(const ServerProcess& server)
        : _most(server.ResidentMB()), _thread([this, &server](std::stop_token stop) {
              while (!stop.stop_requested()) {
                  _most = std::max(_most.load(), server.ResidentMB());
                  std::this_thread::sleep_for(std::chrono::milliseconds(20));
              }
          }) {}

    double Most() const { return _most; }

private:
    std::atomic<double> _most;
    std::jthread _thread;
};

/// Fills in the figures of 50 honest reads, one every 0.1 s, each on a new connection.
void HonestReads(benchmark::State& state, int port, const std::string& read) {
    std::vector<double> seconds;
    int unanswered = 0;
    auto next = std::chrono::steady_clock::now();
    for (int i = 0; i < HONEST_READS; ++i, next += HONEST_INTERVAL) {
        std::this_thread::sleep_until(next);
        std::string reply;
        const std::optional<double> took = Exchange(port, read, HONEST_PATIENCE, &reply);
        if (took && reply.find("HardCurrency") != std::string::npos)
            seconds.push_back(*took);
        else
            ++unanswered;
    }
    std::ranges::sort(seconds);
    const auto at = [&](double share) {
        return seconds.empty()
                   ? 0
                   : 1e3 * seconds[std::min(seconds.size() - 1, static_cast<std::size_t>(share * HONEST_READS))];
    };
    state.counters["honest_ms_p95"] = at(0.95);
    state.counters["honest_ms_slowest"] = seconds.empty() ? 0 : 1e3 * seconds.back();
    state.counters["honest_unanswered"] = unanswered;
}

/// Honest reads while a crowd runs, the most that the server's memory grew meanwhile, and what it kept of that 10 s
/// after the crowd went.
void BesideCrowd(benchmark::State& state, const ServerProcess& server, const std::string& read,
                 const std::function<std::unique_ptr<Crowd>()>& gather) {
    const double before = server.ResidentMB();
    {
        const PeakMemory peak(server);
        {
            const std::unique_ptr<Crowd> crowd = gather();
            crowd->WaitUntilSent(std::chrono::seconds(5));
            HonestReads(state, server.Port(), read);
            state.counters["crowd_ended_by_server"] = crowd->Ended();
        }
        state.counters["resident_growth_MB"] = peak.Most() - before;
    }
    std::this_thread::sleep_for(SETTLING);
    state.counters["resident_MB_before"] = before;
    state.counters["resident_kept_MB_10s_after"] = server.ResidentMB() - before;
}

std::string BodyCrowdRequest() {
    return PostCall(std::string(MAX_REQUEST_SIZE, ' '));
}

/// A call of 2 KB that inflates to just under the bound of a request.
std::string CompressedCrowdRequest() {
    const std::string head = R"({"Call": "GetTitleData", "Padding": ")";
    const std::string call = head + std::string(MAX_REQUEST_SIZE - 1 - head.size() - 2, ' ') + "\"}";
    uLongf size = compressBound(call.size());
    std::string compressed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(compressed.data()), &size, reinterpret_cast<const Bytef*>(call.data()),
              call.size(), Z_BEST_COMPRESSION);
    compressed.resize(size);
    return PostCall(compressed, "Content-Encoding: deflate\r\n");
}

/// 1000 connections from 250 addresses that each send all but the last byte of a body of 2 MiB.
void ServerBesideBodyCrowd(benchmark::State& state) try {
    const ServerProcess server;
    const std::string read = BalanceRead(NewTicket(server.Port(), "honest"));
    for ([[maybe_unused]] auto round : state)
        BesideCrowd(state, server, read,
                    [&] { return std::make_unique<Crowd>(server.Port(), 1000, BodyCrowdRequest(), 1); });
} catch (const std::exception& error) {
    state.SkipWithError(error.what());
}

/// 2000 requests from 250 addresses, of 2 KB each, that inflate to just under 2 MiB each.
void ServerBesideCompressedCrowd(benchmark::State& state) try {
    const ServerProcess server;
    const std::string read = BalanceRead(NewTicket(server.Port(), "honest"));
    for ([[maybe_unused]] auto round : state)
        BesideCrowd(state, server, read,
                    [&] { return std::make_unique<Crowd>(server.Port(), 2000, CompressedCrowdRequest()); });
} catch (const std::exception& error) {
    state.SkipWithError(error.what());
}

/// 500 callers from 250 addresses that ask for a cloud save of 5 MiB and never read it.
void ServerBesideUnreadReplies(benchmark::State& state) try {
    const ServerProcess server;
    const std::string save = LargeSaveRead(server.Port(), NewTicket(server.Port(), "saver"));
    const std::string read = BalanceRead(NewTicket(server.Port(), "honest"));
    for ([[maybe_unused]] auto round : state)
        BesideCrowd(state, server, read, [&] { return std::make_unique<Crowd>(server.Port(), 500, save, 0, 4096); });
} catch (const std::exception& error) {
    state.SkipWithError(error.what());
}

/// Honest reads beside 16 callers that read a cloud save of 5 MiB over and over.
void ServerBesideLargeReaders(benchmark::State& state) try {
    const ServerProcess server;
    const std::string save = LargeSaveRead(server.Port(), NewTicket(server.Port(), "saver"));
    const std::string read = BalanceRead(NewTicket(server.Port(), "honest"));
    for ([[maybe_unused]] auto round : state) {
        std::atomic<int> reads = 0;
        {
            std::vector<std::jthread> readers;
            readers.reserve(16);
            for (int i = 0; i < 16; ++i)
                readers.emplace_back([&](std::stop_token stop) {
                    while (!stop.stop_requested())
                        reads += Exchange(server.Port(), save, std::chrono::seconds(10)).has_value();
                });
            HonestReads(state, server.Port(), read);
        }
        state.counters["large_reads"] = reads.load();
    }
} catch (const std::exception& error) {
    state.SkipWithError(error.what());
}

/// The address space that the server may take beyond its size at rest: a quarter of the 1 GiB within which it ended
/// now and then, when an allocation failed where Asio could not end a coroutine cleanly.
constexpr rlim_t MORE_ADDRESS_SPACE = rlim_t{256} << 20;

/// Whether the server lives and answers after a body crowd and a compressed one, with no more address space than it
/// had at rest and `MORE_ADDRESS_SPACE`.
void ServerCrowdsWithinAddressSpace(benchmark::State& state) try {
    ServerProcess server;
    const std::string read = BalanceRead(NewTicket(server.Port(), "honest"));
    std::ifstream status(fmt::format("/proc/{}/status", server.Id()));
    double kilobytes = 0;
    for (std::string word; status >> word;)
        if (word == "VmSize:")
            status >> kilobytes;
    const auto bytes = static_cast<rlim_t>(kilobytes * 1024) + MORE_ADDRESS_SPACE;
    const rlimit limit{.rlim_cur = bytes, .rlim_max = bytes};
    if (prlimit(server.Id(), RLIMIT_AS, &limit, nullptr) != 0)
        throw std::runtime_error("the server's address space could not be limited");
    for ([[maybe_unused]] auto round : state) {
        for (const std::string& request : {BodyCrowdRequest(), CompressedCrowdRequest()}) {
            const Crowd crowd(server.Port(), 2000, request, request.size() > 1 << 20 ? 1 : 0);
            crowd.WaitUntilSent(std::chrono::seconds(10));
            std::this_thread::sleep_for(std::chrono::seconds(2));
        }
        std::string reply;
        state.counters["answers_after"] = Exchange(server.Port(), read, std::chrono::seconds(10), &reply).has_value() &&
                                          reply.find("HardCurrency") != std::string::npos;
        state.counters["lives_after"] = !server.HasEnded();
    }
} catch (const std::exception& error) {
    state.SkipWithError(error.what());
}

/// Sign-ins by the owner of a name, each after a pause, while a stranger guesses its passphrase as often as the server
/// lets it. Both follow `RetryAfterSeconds`, as the game does.
constexpr int OWNER_SIGN_INS = 10;
constexpr auto OWNER_PAUSE = std::chrono::milliseconds(2500);

/// Signs in under "Owner" until the server checks the passphrase, or `isOver`; the seconds that took.
double SignInUntilChecked(int port, const std::string& ticket, const std::string& passphrase,
                          const std::atomic<bool>& isOver) {
    const nlohmann::json call = {{"Call", "SignIn"},
                                 {"Ticket", ticket},
                                 {"Body", {{"Provider", "Apple"}, {"Name", "Owner"}, {"Passphrase", passphrase}}}};
    return SecondsOf([&] {
        for (;;) {
            const nlohmann::json reply = Ask(port, call);
            const int wait = reply.contains("Error") ? reply["Error"].value("RetryAfterSeconds", 0) : 0;
            if (wait == 0 || isOver)
                return;
            std::this_thread::sleep_for(std::chrono::seconds(wait));
        }
    });
}

void ServerOwnerSignInBesideAGuessingStranger(benchmark::State& state) try {
    const ServerProcess server;
    const std::string owner = NewTicket(server.Port(), "owner's device");
    const std::string stranger = NewTicket(server.Port(), "stranger's device");
    const std::atomic<bool> never = false;
    SignInUntilChecked(server.Port(), owner, "the owner's own", never);
    std::vector<double> waits;
    for ([[maybe_unused]] auto round : state) {
        std::atomic<bool> isOver = false;
        std::jthread guessing([&] {
            for (int guess = 0; !isOver; ++guess)
                SignInUntilChecked(server.Port(), stranger, fmt::format("guess {}", guess), isOver);
        });
        for (int i = 0; i < OWNER_SIGN_INS; ++i) {
            std::this_thread::sleep_for(OWNER_PAUSE);
            waits.push_back(SignInUntilChecked(server.Port(), owner, "the owner's own", never));
        }
        isOver = true;
    }
    state.counters["owner_s_median"] = Median(waits);
    state.counters["owner_s_slowest"] = std::ranges::max(waits);
} catch (const std::exception& error) {
    state.SkipWithError(error.what());
}

BENCHMARK(ServerBesideBodyCrowd)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(ServerBesideCompressedCrowd)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(ServerBesideUnreadReplies)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(ServerBesideLargeReaders)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(ServerCrowdsWithinAddressSpace)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(ServerOwnerSignInBesideAGuessingStranger)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace vantrel::server
