// Durable gem-changing calls over loopback, against bare commits on the same disk, and against the number of accounts.

#include "engine/core/Files.h"
#include "platform/backend/HttpConnection.h"
#include "server/Server.h"
#include "server/core/Database.h"
#include "server/http/HttpListener.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>

namespace vantrel::server {
namespace {

constexpr int PLAYERS = 32;
constexpr int CALLS_PER_PLAYER = 300;

double SecondsOf(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double BareCommitsPerSecond(const std::filesystem::path& folder) {
    constexpr int commits = 2000;
    Database db(folder / "bare.db");
    db.Run("CREATE TABLE IF NOT EXISTS counts (count INTEGER)");
    return commits / SecondsOf([&] {
               for (int i = 0; i < commits; ++i)
                   db.Run("INSERT INTO counts VALUES (?)", i);
           });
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

void InParallel(const auto& play) {
    std::vector<std::jthread> players;
    for (int player = 0; player < PLAYERS; ++player)
        players.emplace_back(play, player);
}

void BackendGemCalls(benchmark::State& state) {
    const int accounts = static_cast<int>(state.range(0));
    const TemporaryFolder folder;
    Server backend({VANTREL_ASSETS_DIR "/backend.json", folder.Path()});
    InParallel([&](int player) {
        for (int account = player; account < accounts; account += PLAYERS)
            backend.Handle(PrizeRequest(LogIn(backend, account), 0));
    });

    const HttpListener listener(backend, "127.0.0.1", 0);
    std::vector<std::string> tickets;
    std::vector<std::unique_ptr<HttpConnection>> connections;
    const double bareRate = BareCommitsPerSecond(folder.Path());
    for (int player = 0; player < PLAYERS; ++player) {
        tickets.push_back(LogIn(backend, player * (accounts / PLAYERS)));
        connections.push_back(std::make_unique<HttpConnection>(fmt::format("http://127.0.0.1:{}", listener.Port())));
        connections.back()->Exchange("{}");
    }

    std::atomic<std::uint64_t> calls = 0;
    std::atomic<bool> refused = false;
    double seconds = 0;
    for (auto _ : state) {
        seconds += SecondsOf([&] {
            InParallel([&](std::size_t player) {
                for (int i = 0; i < CALLS_PER_PLAYER; ++i)
                    if (!connections[player]
                             ->Exchange(PrizeRequest(tickets[player], ++calls))
                             .starts_with("{\"Result\""))
                        refused = true;
            });
        });
    }
    if (refused)
        state.SkipWithError("a call was refused");

    const double rate = static_cast<double>(calls) / seconds;
    state.counters["calls/s"] = rate;
    state.counters["us/call"] = 1e6 / rate;
    state.counters["bare commits/s"] = bareRate;
    state.counters["calls/bare commit"] = rate / bareRate;
}

BENCHMARK(BackendGemCalls)
    ->ArgName("accounts")
    ->Arg(100)
    ->Arg(100'000)
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vantrel::server
