// Durable gem-changing calls over loopback, against bare commits on the same disk, and against the number of accounts;
// and the server on its own, beside clients that flood it with header fields or hold connections open.

#include "ServerProcess.h"
#include "Timing.h"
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

void InParallel(const auto& play) {
    std::vector<std::jthread> players;
    for (int player = 0; player < PLAYERS; ++player)
        players.emplace_back(play, player);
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
} // namespace
} // namespace vantrel::server
