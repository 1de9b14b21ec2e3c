/*
 * Runs a backend in a temporary folder of its own and gives tests short ways to call it as one
 * player. Requests carry the current Ticket, which LogIn replaces, and a call id from a shared
 * counter. A second database connection lets the fixture set balances directly and compare them
 * with the ledger at the end.
 */
#include "server/ServerTest.h"

#include "server/core/Marks.h"

#include <cstdlib>

namespace vantrel::server {
namespace {

std::filesystem::path MakeFolder() {
    // Not const, because mkdtemp writes the folder's final name over the X's.
    std::string pattern = std::filesystem::temp_directory_path() / "vantrel-server-XXXXXX";
    return mkdtemp(pattern.data());
}

} // namespace

ServerTest::ServerTest() : Folder(MakeFolder()) {
    StartServer();
    LogIn("first device");
}

ServerTest::~ServerTest() {
    // A balance in recent_marks wins over one in marks, and a player with neither has 0. With 100
    // in marks and 80 in recent_marks, the ledger must add up to 80. Unlike sum, total gives 0 for
    // no rows, so such players are compared too.
    EXPECT_EQ(Db().Int("SELECT count(*) FROM players WHERE "
                       "coalesce((SELECT value FROM recent_marks WHERE player = players.id AND name = 'gems'), "
                       "(SELECT value FROM marks WHERE player = players.id AND name = 'gems'), 0) != "
                       "(SELECT total(amount) FROM ledger WHERE player = players.id)"),
              0);
    StopServer();
    std::filesystem::remove_all(Folder);
}

// Call StopServer before starting again, or the new Server is built while the old one still uses
// the folder.
void ServerTest::StartServer() {
    // Reads its members at each call, so a test can move Now while the server runs.
    const auto clock = [this] {
        if (WhileTelling)
            WhileTelling();
        return Clock ? Clock() : Now;
    };
    Backend = std::make_unique<Server>(ServerOptions{CONFIG_FILE, Folder, clock, WhileHashing});
    _db = std::make_unique<Database>(Folder / DATABASE_FILE);
}

// A test that stops the server must start it again before it ends, since the destructor queries
// through Db().
void ServerTest::StopServer() {
    _db.reset();
    Backend.reset();
}

Json ServerTest::LogIn(const std::string& deviceId) {
    Json result = Ask("LoginWithCustomID", {{"CustomId", deviceId}, {"CreateAccount", true}});
    Ticket = result["SessionTicket"];
    PlayerId = result["PlayFabId"];
    return result;
}

std::string ServerTest::SignIn(const std::string& name, const std::string& provider) {
    return Ask("SignIn", {{"Provider", provider}, {"Name", name}, {"Passphrase", "open sesame"}})["Token"];
}

Json ServerTest::Request(const std::string& name, Json body) {
    return {{"Call", name}, {"Id", std::to_string(++_callCount)}, {"Ticket", Ticket}, {"Body", std::move(body)}};
}

// Cloud functions, known by their "request_" prefix, wrap their data once more and must report
// State 1; other results are returned whole.
Json ServerTest::Ask(const std::string& name, Json body) {
    Json reply = Send(Request(name, std::move(body)));
    EXPECT_TRUE(reply.contains("Result")) << name << ": " << reply;
    if (!name.starts_with("request_"))
        return reply["Result"];
    EXPECT_EQ(reply["Result"]["responseResult"]["State"], 1);
    return reply["Result"]["responseResult"]["Data"];
}

std::optional<ErrorCode> ServerTest::ErrorOf(const std::string& name, Json body) {
    const Json reply = Send(Request(name, std::move(body)));
    return reply.contains("Error") ? std::optional(reply["Error"]["Code"].get<ErrorCode>()) : std::nullopt;
}

// Marks are settled first because the destructor's check prefers recent_marks to the row written
// here.
void ServerTest::SetGems(int gems) {
    SettleMarks(Db(), 0);
    const std::int64_t player = Db().Int(
        "REPLACE INTO marks SELECT id, 'gems', ? FROM players WHERE public_id = ? RETURNING player", gems, PlayerId);
    Db().Run("DELETE FROM ledger WHERE player = ?", player);
    Db().Run("INSERT INTO ledger (player, amount) VALUES (?, ?)", player, gems);
}

// The count is read before Ask raises it, so after three calls this sends "payment 3" under id
// "4", and the next Redeem gets a new transaction.
Json ServerTest::Redeem(const std::string& itemId) {
    return Ask("RedeemPurchase", {{"ItemId", itemId}, {"TransactionId", "payment " + std::to_string(_callCount)}});
}

Json ServerTest::Purchase(const std::string& itemId) const {
    return {{"CatalogVersion", "StoreCatalog_v2"},
            {"ItemId", itemId},
            {"VirtualCurrency", "HC"},
            {"Price", Config.Catalog.at(itemId).GemPrice.value()}};
}

} // namespace vantrel::server
