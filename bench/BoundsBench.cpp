// The server on its own beside one player who makes every call that adds rows, or takes a place of the large calls,
// as fast as it is answered, and an honest player beside it.

#include "ServerProcess.h"
#include "server/Server.h"
#include "server/config/Config.h"
#include "server/core/Database.h"

#include <fmt/core.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>
#include <vector>

namespace vantrel::server {
namespace {

constexpr auto ROGUE_TIME = std::chrono::seconds(10);
constexpr std::uint8_t ROGUE_ADDRESS = 2;
constexpr std::uint8_t HONEST_ADDRESS = 3;
/// Connections on which the rogue makes each of its calls, and on which it reads its cloud save: four times as many as
/// there are places for large calls.
constexpr int CONNECTIONS_PER_CALL = 8;
constexpr int LARGE_READERS = 16;
/// The rogue's cloud save, as large as a request may carry at once.
constexpr int SAVE_DOCUMENTS = 3;
constexpr std::size_t DOCUMENT_SIZE = 512 << 10;
/// The honest player's pace: more than the game sends while it is played.
constexpr auto HONEST_PACE = std::chrono::milliseconds(250);

constexpr double MB = 1e6;

/// A call of `name` with a call id of its own.
nlohmann::json CallOf(const std::string& name, const std::string& ticket, nlohmann::json body) {
    static std::atomic<std::uint64_t> ids = 0;
    return {{"Call", name}, {"Id", fmt::format("call {}", ++ids)}, {"Ticket", ticket}, {"Body", std::move(body)}};
}

/// The reply to `call` from 127.0.0.`source`, or a null one when none came whole.
nlohmann::json Reply(int port, const nlohmann::json& call, std::uint8_t source) {
    std::string reply;
    if (!Exchange(port, PostCall(call.dump()), std::chrono::seconds(10), &reply, source))
        return nullptr;
    return nlohmann::json::parse(reply, nullptr, false);
}

nlohmann::json Must(int port, const nlohmann::json& call, std::uint8_t source) {
    nlohmann::json reply = Reply(port, call, source);
    if (!reply.contains("Result"))
        throw std::runtime_error(fmt::format("{} was refused: {}", call["Call"].get<std::string>(), reply.dump()));
    return reply["Result"];
}

/// The bytes that the database's rows take, its log's pages among them and its free pages not.
double DatabaseBytes(const std::string& folder) {
    Database db(std::filesystem::path(folder) / DATABASE_FILE, Database::Access::Read);
    return static_cast<double>((db.Int("PRAGMA page_count") - db.Int("PRAGMA freelist_count")) *
                               db.Int("PRAGMA page_size"));
}

/// A player of its own: its device's ticket, and the name that it has signed in to and linked.
struct Player {
    std::string Ticket;
    std::string Token;
};

Player NewPlayer(int port, const std::string& name, std::uint8_t source) {
    Player player;
    player.Ticket = Must(
        port, {{"Call", "LoginWithCustomID"}, {"Body", {{"CustomId", name + "'s device"}, {"CreateAccount", true}}}},
        source)["SessionTicket"];
    const nlohmann::json signIn = {{"Call", "SignIn"},
                                   {"Ticket", player.Ticket},
                                   {"Body", {{"Provider", "Facebook"}, {"Name", name}, {"Passphrase", "open sesame"}}}};
    player.Token = Must(port, signIn, source)["Token"];
    Must(port, CallOf("LinkFacebookAccount", player.Ticket, {{"AccessToken", player.Token}}), source);
    return player;
}

/// One of the rogue's calls, made again and again: the next request, given how many of its calls it has made.
using Rogue = std::function<nlohmann::json(std::uint64_t count)>;

/// One player from 127.0.0.2 who makes each call that adds rows, or takes a place of the large calls, in turn, as fast
/// as it is answered for 10 s, on 8 connections, and the read of its cloud save on 16; and an honest player from
/// 127.0.0.3 who plays beside it, with a call every 0.25 s. The figures are how much the database grew over all of
/// them, and how many of the honest player's calls were refused or unanswered.
void ServerBesideARoguePlayer(benchmark::State& state) try {
    const ServerProcess server;
    const int port = server.Port();
    const Config config = Config::Load(VANTREL_ASSETS_DIR "/backend.json");
    const std::string booster = config.FreeBoosterId;
    const int boosterPrice = config.Catalog.at(booster).GemPrice.value();
    std::string claimedAd;
    for (const auto& [placement, price] : config.AdClaimPrices)
        if (price > 0)
            claimedAd = placement;

    const Player rogue = NewPlayer(port, "Rogue", ROGUE_ADDRESS);
    const Player honest = NewPlayer(port, "Honest", HONEST_ADDRESS);
    for (const Player* player : {&rogue, &honest})
        Must(port, CallOf("RedeemPurchase", player->Ticket, {{"ItemId", "iap_hc_5"}, {"TransactionId", "gems"}}),
             player == &rogue ? ROGUE_ADDRESS : HONEST_ADDRESS);
    nlohmann::json save = nlohmann::json::object();
    nlohmann::json keys = nlohmann::json::array();
    for (int document = 0; document < SAVE_DOCUMENTS; ++document) {
        keys.push_back(fmt::format("Save{}", document));
        save[keys.back().get<std::string>()] = std::string(DOCUMENT_SIZE, static_cast<char>('a' + document));
    }
    Must(port, CallOf("UpdateUserData", rogue.Ticket, {{"Data", save}}), ROGUE_ADDRESS);
    const std::string socialTicket =
        Must(port, {{"Call", "LoginWithFacebook"}, {"Body", {{"AccessToken", rogue.Token}}}},
             ROGUE_ADDRESS)["SessionTicket"];
    const Player& own = rogue;

    std::vector<std::pair<std::string, Rogue>> calls = {
        {"LoginWithCustomID",
         [](std::uint64_t) {
             return nlohmann::json{{"Call", "LoginWithCustomID"}, {"Body", {{"CustomId", "Rogue's device"}}}};
         }},
        {"LoginWithFacebook",
         [&](std::uint64_t) {
             return nlohmann::json{{"Call", "LoginWithFacebook"}, {"Body", {{"AccessToken", own.Token}}}};
         }},
        {"GetAccountInfo", [&](std::uint64_t) { return CallOf("GetAccountInfo", socialTicket, {}); }},
        {"SignIn",
         [&](std::uint64_t) {
             return nlohmann::json{
                 {"Call", "SignIn"},
                 {"Ticket", own.Ticket},
                 {"Body", {{"Provider", "Facebook"}, {"Name", "Rogue"}, {"Passphrase", "open sesame"}}}};
         }},
        {"RedeemPurchase",
         [&](std::uint64_t count) {
             return CallOf("RedeemPurchase", own.Ticket,
                           {{"ItemId", "iap_hc_1"}, {"TransactionId", fmt::format("payment {}", count)}});
         }},
        {"PurchaseItem",
         [&](std::uint64_t) {
             return CallOf("PurchaseItem", own.Ticket,
                           {{"CatalogVersion", "StoreCatalog_v2"},
                            {"ItemId", booster},
                            {"VirtualCurrency", "HC"},
                            {"Price", boosterPrice}});
         }},
        {"request_RefillMiniGameTicketsWithHC",
         [&](std::uint64_t) {
             return CallOf("request_RefillMiniGameTicketsWithHC", own.Ticket, {{"Id", "ClawMachine"}});
         }},
        {"request_ClaimAdWithHC",
         [&](std::uint64_t) {
             return CallOf("request_ClaimAdWithHC", own.Ticket, {{"AdPlacement", claimedAd}});
         }},
        {"request_GiveMiniGameReward",
         [&](std::uint64_t) {
             return CallOf("request_GiveMiniGameReward", own.Ticket,
                           {{"Id", "ClawMachine"},
                            {"Type", "Default"},
                            {"HCSmallCount", 1},
                            {"HCMediumCount", 0},
                            {"HCLargeCount", 0}});
         }},
        {"UpdateUserData",
         [&](std::uint64_t count) {
             return CallOf("UpdateUserData", own.Ticket, {{"Data", {{fmt::format("Key{}", count % 200), "value"}}}});
         }},
        {"GetUserInventory", [&](std::uint64_t) { return CallOf("GetUserInventory", own.Ticket, {}); }},
        {"request_GetBoosters",
         [&](std::uint64_t) {
             return CallOf("request_GetBoosters", own.Ticket, {{"CatalogVersion", "StoreCatalog_v2"}});
         }},
    };
    calls.emplace_back("GetUserData", [&](std::uint64_t) {
        return CallOf("GetUserData", own.Ticket, {{"Keys", keys}});
    });

    // Every ten seconds a login, a save, a purchase and a refill of claws, among reads of the save and the balance.
    const auto honestCall = [&](std::uint64_t count) -> nlohmann::json {
        switch (count % 40) {
        case 0: return {{"Call", "LoginWithCustomID"}, {"Body", {{"CustomId", "Honest's device"}}}};
        case 2: return CallOf("UpdateUserData", honest.Ticket, {{"Data", {{"Save", fmt::format("turn {}", count)}}}});
        case 4:
            return CallOf("PurchaseItem", honest.Ticket,
                          {{"CatalogVersion", "StoreCatalog_v2"},
                           {"ItemId", booster},
                           {"VirtualCurrency", "HC"},
                           {"Price", boosterPrice}});
        case 6: return CallOf("GetUserInventory", honest.Ticket, {});
        case 8: return CallOf("request_RefillMiniGameTicketsWithHC", honest.Ticket, {{"Id", "ClawMachine"}});
        case 10: return CallOf("GetAccountInfo", honest.Ticket, {});
        default:
            return count % 2 == 1 ? CallOf("GetUserData", honest.Ticket, {{"Keys", {"Save"}}})
                                  : CallOf("request_HardCurrency_Get", honest.Ticket, {});
        }
    };

    for ([[maybe_unused]] auto round : state) {
        const double first = DatabaseBytes(server.Folder());
        int honestCalls = 0;
        int honestRefused = 0;
        std::uint64_t honestCount = 0;
        for (const auto& [name, next] : calls) {
            const double before = DatabaseBytes(server.Folder());
            // Counted across the connections, so that each payment and key is new.
            std::atomic<std::uint64_t> made = 0;
            std::atomic<std::uint64_t> answered = 0;
            {
                const auto end = std::chrono::steady_clock::now() + ROGUE_TIME;
                std::vector<std::jthread> rogues;
                for (int connection = 0; connection < (name == "GetUserData" ? LARGE_READERS : CONNECTIONS_PER_CALL);
                     ++connection)
                    rogues.emplace_back([&, next = next] {
                        while (std::chrono::steady_clock::now() < end)
                            answered += Reply(port, next(++made), ROGUE_ADDRESS).contains("Result");
                    });
                std::this_thread::sleep_for(std::chrono::seconds(1));
                for (auto at = std::chrono::steady_clock::now(); at + HONEST_PACE < end; at += HONEST_PACE) {
                    std::this_thread::sleep_until(at);
                    const nlohmann::json call = honestCall(honestCount++);
                    const nlohmann::json reply = Reply(port, call, HONEST_ADDRESS);
                    ++honestCalls;
                    if (!reply.contains("Result")) {
                        ++honestRefused;
                        fmt::print(stderr, "Beside {}, the honest player's {} was refused: {}\n", name,
                                   call["Call"].get<std::string>(), reply.dump());
                    }
                }
            }
            state.counters["growth_MB_" + name] = (DatabaseBytes(server.Folder()) - before) / MB;
            state.counters["answered_" + name] = static_cast<double>(answered);
            state.counters["refused_" + name] = static_cast<double>(made - answered);
        }
        state.counters["database_growth_MB"] = (DatabaseBytes(server.Folder()) - first) / MB;
        state.counters["honest_calls"] = honestCalls;
        state.counters["honest_refused"] = honestRefused;
    }
} catch (const std::exception& error) {
    state.SkipWithError(error.what());
}

BENCHMARK(ServerBesideARoguePlayer)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace vantrel::server
