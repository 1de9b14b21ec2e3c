#include "server/ServerTest.h"
#include "server/core/FailureLines.h"
#include "support/SmallDisk.h"

#include <fmt/core.h>

#include <atomic>
#include <thread>

namespace vantrel::server {
namespace {

/// Servers on a small disk of their own, called as the players of `LogIn`.
class Disk : public testing::Test {
protected:
    void SetUp() override {
        if (!Small.IsMounted)
            GTEST_SKIP() << "only root can make a small disk";
    }

    std::unique_ptr<Server> Start(int logPages = ServerOptions{}.LogPages) {
        return std::make_unique<Server>(ServerOptions{.ConfigFile = CONFIG_FILE,
                                                      .DataFolder = Small.Folder,
                                                      .LogPages = logPages,
                                                      .OnCanWrite = [this](bool canWrite) { CanWrite = canWrite; }});
    }

    static Json Call(Server& server, const std::string& name, const std::string& ticket, Json body,
                     const std::string& id = "") {
        return Json::parse(server.Handle(Json{{"Call", name}, {"Id", id}, {"Ticket", ticket}, {"Body", body}}.dump()));
    }

    static std::string LogIn(Server& server, const std::string& device) {
        return Call(server, "LoginWithCustomID", "",
                    {{"CustomId", device}, {"CreateAccount", true}})["Result"]["SessionTicket"];
    }

    /// A payment of a new id, which changes the balance and keeps its reply.
    static Json Pay(Server& server, const std::string& ticket, const std::string& id) {
        return Call(server, "RedeemPurchase", ticket, {{"ItemId", "iap_hc_1"}, {"TransactionId", id}}, id);
    }

    static int Gems(Server& server, const std::string& ticket) {
        const Json reply = Call(server, "request_HardCurrency_Get", ticket, Json::object());
        return reply["Result"]["responseResult"]["Data"]["HardCurrency"];
    }

    std::uintmax_t LogSize() const {
        std::error_code absent;
        const auto size = std::filesystem::file_size(Small.Folder / (std::string(DATABASE_FILE) + "-wal"), absent);
        return absent ? 0 : size;
    }

    SmallDisk Small{24};
    std::atomic<bool> CanWrite = true;
};

TEST_F(Disk, BusyPlayersOnASmallDiskAreAnsweredAndTheServerStartsAgainWithTheirGems) {
    // The log would grow towards 40 MB before its first copy, beyond what this disk holds.
    constexpr int PLAYERS = 8;
    constexpr int CALLS = 1500;
    std::vector<int> paid(PLAYERS);
    std::atomic<int> refused = 0;
    std::atomic<std::uintmax_t> longestLog = 0;
    {
        const auto server = Start();
        std::vector<std::jthread> players;
        players.reserve(PLAYERS);
        for (int player = 0; player < PLAYERS; ++player)
            players.emplace_back([&, player] {
                const std::string ticket = LogIn(*server, fmt::format("device {}", player));
                for (int call = 0; call < CALLS; ++call) {
                    if (Pay(*server, ticket, fmt::format("payment {}", call)).contains("Result"))
                        ++paid[player];
                    else
                        ++refused;
                    if (player == 0 && call % 50 == 0)
                        longestLog = std::max(longestLog.load(), LogSize());
                }
            });
    }
    EXPECT_LE(refused, PLAYERS * CALLS / 100);
    EXPECT_GT(longestLog, 8u << 20) << "the log did not grow enough to fill the disk";

    const auto server = Start();
    const int pack = Config::Load(CONFIG_FILE).Catalog.at("iap_hc_1").Reward.value().Gems();
    for (int player = 0; player < PLAYERS; ++player)
        EXPECT_EQ(Gems(*server, LogIn(*server, fmt::format("device {}", player))), paid[player] * pack + 60);
}

TEST_F(Disk, AFullDiskRefusesWritesAsSuchAndTheyWorkOnceThereIsRoom) {
    const auto server = Start();
    const std::string ticket = LogIn(*server, "device");
    Small.Fill();
    for (int call = 0; call < 50 && CanWrite; ++call)
        Pay(*server, ticket, fmt::format("payment {}", call));
    EXPECT_FALSE(CanWrite);
    const Json refusal = Pay(*server, ticket, "refused");
    EXPECT_EQ(refusal["Error"]["Code"], ErrorCode::InternalServerError);
    EXPECT_EQ(refusal["Error"]["Message"], NO_ROOM_MESSAGE);

    Small.MakeRoom();
    EXPECT_TRUE(Pay(*server, ticket, "refused").contains("Result"));
    EXPECT_TRUE(CanWrite);
}

TEST_F(Disk, ACheckOfRoomFindsItOnlyOnceThereIsSomeWithoutACallThatWrites) {
    const auto server = Start();
    const std::string ticket = LogIn(*server, "device");
    server->CheckRoom();
    EXPECT_TRUE(server->CanWrite());
    Small.Fill();
    for (int call = 0; call < 50 && server->CanWrite(); ++call)
        Pay(*server, ticket, fmt::format("payment {}", call));
    ASSERT_FALSE(server->CanWrite());

    server->CheckRoom();
    EXPECT_FALSE(server->CanWrite());
    EXPECT_FALSE(CanWrite);
    Small.MakeRoom();
    server->CheckRoom();
    EXPECT_TRUE(server->CanWrite());
    EXPECT_TRUE(CanWrite);
}

TEST_F(Disk, AServerThatCannotStartOnAFullDiskSaysSoAndLaterStartsWithEveryAccount) {
    int gems = 0;
    {
        const auto server = Start();
        const std::string ticket = LogIn(*server, "device");
        ASSERT_TRUE(Pay(*server, ticket, "payment").contains("Result"));
        gems = Gems(*server, ticket);
    }
    Small.Fill();
    try {
        const auto server = Start();
        // It may serve what it can read.
        EXPECT_EQ(Gems(*server, LogIn(*server, "device")), gems);
    } catch (const UnusableDatabaseError& error) {
        EXPECT_EQ(error.Why, UnusableDatabaseError::Cause::NoRoom);
        EXPECT_THAT(error.what(), testing::HasSubstr("disk is full"));
        EXPECT_THAT(error.what(), testing::HasSubstr(Small.Folder.string()));
        EXPECT_THAT(error.what(), testing::ContainsRegex("[0-9.]+ MiB free"));
        EXPECT_THAT(error.what(), testing::Not(testing::HasSubstr("move it away")));
    }
    Small.MakeRoom();
    const auto server = Start();
    EXPECT_EQ(Gems(*server, LogIn(*server, "device")), gems);
}

TEST(FailureLines, ARepeatIsCountedAndTheCountPrintedOnceItsTenSecondsHavePassed) {
    std::vector<std::string> printed;
    auto now = std::chrono::steady_clock::time_point();
    {
        FailureLines lines([&](const std::string& line) { printed.push_back(line); }, [&] { return now; });
        for (int i = 0; i < 3073; ++i) {
            lines.Report("disk full");
            now += std::chrono::milliseconds(3);
        }
        lines.Report("another");
        lines.Settle();
        EXPECT_THAT(printed, testing::ElementsAre("disk full", "another"));
        now += std::chrono::seconds(1);
        lines.Settle();
        EXPECT_THAT(printed, testing::ElementsAre("disk full", "another", "... 3,072 more like it in 10 s"));
        lines.Report("disk full");
        lines.Report("disk full");
    }
    // A line whose window has passed is printed again; what is still counted is printed at the end.
    EXPECT_THAT(printed, testing::ElementsAre("disk full", "another", "... 3,072 more like it in 10 s", "disk full",
                                              "... 1 more like it in 1 s"));
}

} // namespace
} // namespace vantrel::server
