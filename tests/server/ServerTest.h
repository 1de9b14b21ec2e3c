#pragma once

#include "server/Server.h"
#include "server/config/Config.h"
#include "server/core/CallError.h"
#include "server/core/Database.h"

#include <gmock/gmock.h>

namespace vantrel::server {

inline const std::filesystem::path CONFIG_FILE = VANTREL_ASSETS_DIR "/backend.json";

/// The real backend with the game's own configuration, on a clock that the test moves, with one player logged in.
/// After each test, every player's ledger must sum to their balance.
class ServerTest : public testing::Test {
protected:
    ServerTest();
    ~ServerTest() override;

    void StartServer();
    /// Makes the calls that follow as the player with this device id.
    Json LogIn(const std::string& deviceId);
    std::string SignIn(const std::string& name, const std::string& provider = "Facebook");

    /// A request with a new call id.
    Json Request(const std::string& name, Json body = {});
    /// From `address`, as the HTTP front tells it; from the embedded backend's own device without one.
    Json Send(const Json& request, const std::string& address = {}) {
        return Json::parse(Backend->Handle(request.dump(), address));
    }
    /// The result of a direct call or the `Data` of a cloud function. An error reply fails the test.
    Json Ask(const std::string& name, Json body = {});
    /// Nothing when the call succeeds.
    std::optional<ErrorCode> ErrorOf(const std::string& name, Json body = {});

    int Gems() { return Ask("request_HardCurrency_Get")["HardCurrency"]; }
    /// Puts the balance at `gems`, as the ledger's only row.
    void SetGems(int gems);
    Json Redeem(const std::string& itemId);
    Json Purchase(const std::string& itemId) const;

    /// A second connection to the backend's database.
    Database& Db() { return *_db; }
    /// A number that changes whenever the backend commits a change.
    std::int64_t DatabaseVersion() { return _db->Int("PRAGMA data_version"); }

    const server::Config Config = Config::Load(CONFIG_FILE);
    const std::filesystem::path Folder;
    /// Noon on 1 March 2026.
    Millis Now = 1'772'366'400'000;
    std::unique_ptr<Server> Backend;
    std::string Ticket;
    std::string PlayerId;
    /// Given to the next `StartServer`.
    std::function<void()> WhileHashing;
    /// Runs whenever the backend asks the time, when it is set, on the thread that asks.
    std::function<void()> WhileTelling;
    /// Given to the next `StartServer` in place of `Now`, when it is set.
    std::function<Millis()> Clock;

    void StopServer();

private:
    std::unique_ptr<Database> _db;
    int _callCount = 0;
};

} // namespace vantrel::server
