// What holds for every call: repeats, bad input, other players, and a server that dies.

#include "server/Features.h"
#include "server/SampleCalls.h"
#include "server/ServerTest.h"
#include "server/core/Marks.h"

#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <csignal>
#include <fstream>
#include <mutex>
#include <random>
#include <set>
#include <thread>

namespace vantrel::server {
namespace {

// Pays a fixed number of gems, so the balance tells how many of these calls were paid.
const Json PRIZE = {{"Id", "ClawMachine"}, {"Type", "MiniChest"}, {"Index", 0}};

class Protocol : public ServerTest {
protected:
    // Replaces the balance of the current player, so a test that needs another balance must set it
    // after this call.
    auto Samples() {
        SetGems(100'000);
        return SampleCalls(Config, SignIn(PlayerId), SignIn(PlayerId, "Apple"));
    }

    int PrizeGems() const { return Config.MiniGames.at("ClawMachine").ChestGems[0]; }
    /// As if the player had used the claws that fill this many chests.
    void AllowChests(int count) {
        // Marks are spread over two tables, marks and recent_marks. The row below goes straight
        // into marks, so the recent ones are settled first.
        SettleMarks(Db(), 0);
        // The allowance is counted in prizes and not in chests, and it is written for all players
        // in the database.
        Db().Run("REPLACE INTO marks SELECT id, 'claw prizes allowed', ? FROM players",
                 count * Config.MiniGames.at("ClawMachine").PrizesPerChest);
    }

    /// All that the player can read about themselves.
    Json OwnState() {
        // The braces make an array that starts with the saved game, and the other replies are
        // appended to it. Two such arrays are equal only if all the replies are.
        Json state = {Ask("GetUserData", {{"Keys", {"Data.Common.Currency"}}})};
        for (const char* name : {"GetUserInventory", "GetPlayerTags", "request_GetBoosters", "request_GetOfferList",
                                 "request_GetSectorUnlockProcess", "request_GetResearchProduct_v2",
                                 "request_ProductListData_Get_v2", "request_SupportData_Get_v5",
                                 "request_GetActiveWatchAdForRewardList", "request_InitializedSuperDealOffer_Get_v3"})
            state.push_back(Ask(name));
        // Adding 0 leaves the count as it is and returns it, so this call serves as a read.
        state.push_back(Ask("request_IncreaseAdCount", {{"PlacementName", "UFO_AD"}, {"AdCount", 0}}));
        return state;
    }
};

// A device that got no answer sends the same request again, with the same call id. Such a copy
// must be answered from the stored reply and not be carried out a second time.
TEST_F(Protocol, EveryCallIsAnsweredAndItsRepeatGetsTheSameReplyAndChangesNothing) {
    const Routes routes = AllRoutes();
    std::set<std::string> names;
    for (const auto& [name, body] : Samples()) {
        SCOPED_TRACE(name);
        names.insert(name);
        const Json request = Request(name, body);
        const Json reply = Send(request);
        ASSERT_TRUE(reply.contains("Result")) << reply;
        // Calls of these two kinds are only checked for a result, not for how they treat a copy.
        if (routes.at(name).Kind == CallKind::Anonymous || routes.at(name).Kind == CallKind::AnyCaller)
            continue;

        // Taken after the first sending and before the copy, so it already holds what the call
        // itself changed.
        const Json state = OwnState();
        EXPECT_EQ(Send(request), reply);
        if (name != "request_Reward_PastProgressGive_v3") { // The first look at the inventory hides its gems.
            EXPECT_EQ(OwnState(), state);
        }
    }
    // A call may have several samples, hence the set of names. A new route without a sample fails
    // here, and one that starts with request_ also changes the number below.
    EXPECT_EQ(names.size(), routes.size());
    EXPECT_EQ(std::ranges::count_if(names, [](const std::string& name) { return name.starts_with("request_"); }), 57);
}

TEST_F(Protocol, ALateCopyOfARefusedPurchaseOrAnOldSaveDoesNothing) {
    SetGems(0);
    // Sent without a gem, this is refused, and the refusal is kept like any other reply. With
    // 10'000 gems at hand, the copy must still get the refusal and buy nothing.
    const Json purchase = Request("PurchaseItem", Purchase(Config.FreeBoosterId));
    const Json oldSave = Request("UpdateUserData", {{"Data", {{"Key", "old"}}}});
    const Json refusal = Send(purchase);
    Send(oldSave);
    SetGems(10'000);
    Ask("UpdateUserData", {{"Data", {{"Key", "new"}}}});

    EXPECT_EQ(Send(purchase), refusal);
    // The copy of the older save must not overwrite the newer one, so the key still reads "new"
    // below.
    Send(oldSave);
    EXPECT_EQ(Gems(), 10'000);
    // A key that was never saved is left out of the reply instead of appearing as null.
    EXPECT_EQ(Ask("GetUserData", {{"Keys", {"Key", "Absent"}}})["Data"], R"({"Key": {"Value": "new"}})"_json);
}

TEST_F(Protocol, NewCallIdsWithoutEndKeepABoundedNumberOfRepliesAndTheNewestStillAnswerTheirCopies) {
    const auto stored = [this] { return Db().Int("SELECT count(*) FROM replies"); };
    SetGems(10'000);
    // Built before the loop but first sent after it, so its reply is stored later than those of
    // the 2'500 calls.
    const Json purchase = Request("PurchaseItem", Purchase(Config.FreeBoosterId));
    for (int call = 0; call < 2'500; ++call) {
        Ask("request_IncreaseAdCount", {{"PlacementName", "UFO_AD"}, {"AdCount", 0}});
        // Checked after each call and not just at the end, because the old replies must be cleared
        // away as the calls go on.
        ASSERT_LE(stored(), 2'000) << "after " << call << " calls";
    }
    const Json reply = Send(purchase);
    // Read after the purchase, so a copy that paid again would show as a lower balance.
    const int gems = Gems();
    for (int call = 0; call < 900; ++call)
        Ask("request_IncreaseAdCount", {{"PlacementName", "UFO_AD"}, {"AdCount", 0}});

    EXPECT_EQ(Send(purchase), reply);
    EXPECT_EQ(Gems(), gems);
    // At least 1'000 replies stay, so the one to the purchase, with 900 calls after it, is still
    // there to answer its copy.
    EXPECT_GE(stored(), 1'000);
}

TEST_F(Protocol, AReadAnswersWhileACommitHoldsTheDatabase) {
    std::vector<std::pair<std::string, Json>> reads;
    const Routes routes = AllRoutes();
    // Picked by the kind of their route, so a call newly declared as a read is covered as soon as
    // it has a sample.
    for (auto& [name, body] : Samples())
        if (routes.at(name).Kind == CallKind::Read)
            reads.emplace_back(name, std::move(body));
    // Above all the balance and the cloud save, which every device asks for as it starts.
    EXPECT_THAT(reads, testing::IsSupersetOf({testing::Key("request_HardCurrency_Get"), testing::Key("GetUserData")}));

    const Transaction elsewhere(Db()); // Holds the lock that every commit takes.
    // The lock is held until the end of the test. A read that wanted to write anything, even its
    // own reply, would have to wait for it and fail.
    for (const auto& [name, body] : reads)
        EXPECT_EQ(ErrorOf(name, body), std::nullopt) << name;
}

TEST_F(Protocol, FewLargeCallsRunAtOnceAndOneMoreIsAskedToComeAgainShortly) {
    const std::string save(1000, 's');
    Ask("UpdateUserData", {{"Data", {{"Save", save}}}});
    const Json read = Request("GetUserData", {{"Keys", {"Save"}}});
    std::mutex mutex;
    std::condition_variable changed;
    int held = 0;
    bool isHolding = true;
    // A call asks the time once it has its place, and the first four are held there.
    WhileTelling = [&] {
        // Runs on the thread of the call that asks the time. Waiting lets go of the mutex, so the
        // other calls can get in here.
        std::unique_lock lock(mutex);
        // Later calls pass straight through. The test's own thread makes the fifth call, and if
        // that were held too, nobody would be left to release the others.
        if (isHolding && held < 4) {
            ++held;
            changed.notify_all();
            changed.wait(lock, [&] { return !isHolding; });
        }
    };
    // Has its full size from the start, because each thread writes to its element by reference and
    // growth would move the elements.
    std::vector<Json> replies(4);
    std::vector<std::jthread> large;
    for (Json& reply : replies)
        large.emplace_back([&] { reply = Send(read); });
    {
        // The fifth call must not be sent before all four places are taken, or it could get one of
        // them.
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return held == 4; });
    }

    const Json refused = Send(read);
    // The limit concerns large calls only, so a small one is answered while all the places are
    // taken.
    const std::optional<ErrorCode> balance = ErrorOf("request_HardCurrency_Get");
    {
        // Changed under the mutex, so that a thread between its check and its wait cannot miss the
        // notification.
        const std::scoped_lock lock(mutex);
        isHolding = false;
    }
    changed.notify_all();
    // Destroying the threads joins them, so the replies are complete before they are read.
    large.clear();
    // A missing member gives 0 instead of an exception, so an unexpected reply shows as a failed
    // comparison.
    EXPECT_EQ(refused.value(Json::json_pointer("/Error/Code"), 0), static_cast<int>(ErrorCode::TooManyTries));
    EXPECT_EQ(refused.value(Json::json_pointer("/Error/RetryAfterSeconds"), 0), 1);
    EXPECT_EQ(balance, std::nullopt);
    const Json::json_pointer value("/Result/Data/Save/Value");
    for (const Json& reply : replies)
        EXPECT_EQ(reply.value(value, ""), save);
    // The places are free again once their calls have ended.
    EXPECT_EQ(Send(read).value(value, ""), save);
}

TEST_F(Protocol, OnePlayerCanNeitherReadNorChangeAnother) {
    const std::string victim = PlayerId;
    const Json victimsSave = Request("UpdateUserData", {{"Data", {{"Data.Common.Currency", "private"}}}});
    Send(victimsSave);
    Ask("request_SupportData_Put_v5",
        {{"data", R"({"State": 1, "Messages": [{"DateMilliSeconds": 1, "Message": "private", "Source": 0}]})"}});
    // The victim sends this with a balance of 777, which puts a reply with that number in store
    // under this call id.
    const Json victimsRead = Request("GetUserInventory");
    SetGems(777);
    Send(victimsRead);
    const Json before = OwnState();

    LogIn("second device");
    // The same call id under another player's ticket must not fetch the stored reply: an id counts
    // only together with its player.
    Json sameId = victimsRead;
    sameId["Ticket"] = Ticket;
    EXPECT_NE(Send(sameId)["Result"]["VirtualCurrency"]["HC"], 777);
    EXPECT_EQ(Ask("GetUserData", {{"Keys", {"Data.Common.Currency"}}, {"PlayFabId", victim}})["Data"], Json::object());
    for (auto [name, body] : Samples()) {
        // Names the victim in the body of each sample. The player is taken from the ticket, so
        // neither the victim's texts nor their id may come back.
        body["PlayFabId"] = victim;
        EXPECT_THAT(Ask(name, body).dump(), testing::Not(testing::ContainsRegex("private|" + victim))) << name;
    }

    LogIn("first device");
    // The samples also change things, such as the balance, and all of that must have happened to
    // the second player.
    EXPECT_EQ(OwnState(), before);
}

TEST_F(Protocol, OnlyLoginsWorkWithoutALiveTicket) {
    // Known to the server from a call that it answered, but not for longer than it lives.
    Ask("GetAccountInfo");
    const std::string expired = Ticket;
    // The server has just seen this ticket in use, so whatever it remembers about the ticket must
    // end with it.
    Now += DAY;
    for (const auto& [name, route] : AllRoutes()) {
        // These are the calls that hand out a ticket or link an account, and so they may be made
        // without one.
        if (name.starts_with("LoginWith") || name == "SignIn")
            continue;
        // An expired ticket, a text that is an id and no ticket, and none at all must be refused
        // alike, before the missing parameters are noticed.
        for (const std::string& ticket : {expired, PlayerId, std::string()}) {
            Ticket = ticket;
            EXPECT_EQ(ErrorOf(name), ErrorCode::NotAuthenticated) << name;
        }
    }
    // A sign-in may show no ticket, but one that it shows must be live, since it is slowed by its caller's mistakes.
    const Json signIn = {{"Provider", "Apple"}, {"Name", "someone"}, {"Passphrase", "else"}};
    for (const std::string& ticket : {expired, PlayerId}) {
        Ticket = ticket;
        EXPECT_EQ(ErrorOf("SignIn", signIn), ErrorCode::NotAuthenticated);
    }
    // An empty ticket counts as showing none, so the call is carried out and answered without an
    // error code.
    Ticket = "";
    EXPECT_EQ(ErrorOf("SignIn", signIn), std::nullopt);
}

TEST_F(Protocol, MutatedRequestsAreAnsweredAndARefusedOneChangesNothing) {
    // Wrong types, empty values and numbers at the edges: 2147483648 is one more than a 32-bit int
    // holds, and 18446744073709551615 is the largest unsigned 64-bit number.
    Json poisons = Json::parse(R"([null, true, -1, 0.5, 2147483648, 18446744073709551615, -1e300, "", "unknown",
                                   "' OR 1=1; --", "a\u0000b", [], [[]], [null], {}, {"": {}}])");
    poisons.push_back(std::string(10'000, 'x'));

    for (const auto& [name, body] : Samples()) {
        std::set<Json::json_pointer> places;
        // Flattening names only the leaves. The loop below climbs from each one to its parents, so
        // /a/b/0 also gives /a/b and /a, and whole objects and lists get replaced as well. The set
        // drops parents that several leaves share.
        const Json leaves = Request(name, body).flatten();
        for (const auto& leaf : leaves.items())
            for (Json::json_pointer place(leaf.key()); !place.empty(); place.pop_back())
                places.insert(place);

        for (const Json::json_pointer& place : places) {
            for (const Json& poison : poisons) {
                // Built anew for each poison, so it has its own call id and a single spoiled
                // place. Reusing the id would only fetch an earlier reply.
                Json request = Request(name, body);
                request[place] = poison;
                const std::int64_t version = DatabaseVersion();
                const Json reply = Send(request);
                // A poison may happen to be valid where it lands, and then the call may succeed.
                if (reply.contains("Result"))
                    continue;
                ASSERT_NE(reply["Error"]["Code"], ErrorCode::InternalServerError) << request << reply;
                // Only a refusal of the input must leave the database untouched; other errors are
                // not held to this.
                if (reply["Error"]["Code"] == ErrorCode::InvalidParams) {
                    ASSERT_EQ(DatabaseVersion(), version) << request;
                }
            }
        }
        // The unspoiled call comes last, so the next sample starts from the state that it leaves.
        Send(Request(name, body));
    }
}

TEST_F(Protocol, BadInputIsRefusedAndChangesNothing) {
    // Well-formed calls that break a rule of their own. A sum alone would not catch them all:
    // prize counts of -1, 5 and 5 come to a harmless 9. The support data is JSON inside a string,
    // so it can be broken while the request around it is sound.
    const Json bad = Json::parse(R"json([
        ["request_StartSectorUnlockProcess", {"SectorId": 2}],
        ["request_StartSectorUnlockProcess", {"SectorId": "1"}],
        ["request_StartSectorUnlockProcess", {"SectorId": "9"}],
        ["request_StartResearchProduct_v2", {"SectorId": "2", "ProductId": "Product_Cow"}],
        ["request_SkipResearchProductWithAd_v2", {"SectorId": "1", "ProductId": "Product_Cow"}],
        ["request_GiveMiniGameReward", {"Id": "ClawMachine", "Type": "MiniChest", "Index": 99}],
        ["request_GiveMiniGameReward", {"Id": "ClawMachine", "Type": "Default", "HCSmallCount": -1, "HCMediumCount": 5, "HCLargeCount": 5}],
        ["request_UseBooster", {"BoosterId": "Ad_Campaign_600", "UseCount": 0}],
        ["request_UseAdCampaignBoosterWithDuration", {"Duration": -1}],
        ["request_Reward_Give_v3", {"SectorId": "1", "Source": "Worker", "TotalLevelFraction": 1000000}],
        ["request_Reward_Give_v3", {"SectorId": "1", "Source": "BaseStation", "Level": 1000}],
        ["request_Reward_Give_v3", {"Source": "Tutorial", "PartId": 3, "StepId": 99}],
        ["request_Reward_PastProgressGive_v3", {"BaseStation": {"Source": "BaseStation", "SectorId": "1", "Level": 3}}],
        ["request_ClaimAdWithHC", {"AdPlacement": "NAVIGATION_ADS"}],
        ["request_AddPlayerTag", {"Tag": "Admin"}],
        ["request_SupportData_Put_v5", {"data": "{\"State\": 1, \"Messages\": [7]}"}],
        ["request_SupportData_Put_v5", {"data": "{"}],
        ["UpdateUserData", {"Data": {"A": "fine", "B": 1}}],
        ["RedeemPurchase", {"ItemId": "free_removeads_trial", "TransactionId": "1"}],
        ["GetCatalogItems", {"CatalogVersion": "StoreCatalog_v1"}]])json");
    // Texts that fail before any call is looked up: cut off, not UTF-8, a number beyond a double,
    // or nested so deeply that a recursive parser could run out of stack. The last one is sound
    // JSON and fails by its length alone.
    std::vector<std::string> requests{"",
                                      "[]",
                                      "{\"Call\":",
                                      "{\"Call\":\"\xff\"}",
                                      "{\"Call\":1e999}",
                                      std::string(100'000, '[') + std::string(100'000, ']'),
                                      Request("GetTitleData").dump() + std::string(MAX_REQUEST_SIZE, ' ')};
    for (const Json& call : bad)
        requests.push_back(Request(call[0], call[1]).dump());

    const std::int64_t version = DatabaseVersion();
    // Handed over as text, since Send takes JSON and could not carry the broken ones.
    for (const std::string& request : requests)
        EXPECT_EQ(Json::parse(Backend->Handle(request))["Error"]["Code"], ErrorCode::InvalidParams)
            << request.substr(0, 300);
    EXPECT_EQ(ErrorOf("request_Nothing"), ErrorCode::UnknownCall);
    // One comparison covers the whole list: had a single refusal been written down, the version
    // would differ.
    EXPECT_EQ(DatabaseVersion(), version);
}

TEST_F(Protocol, CallsThatShareACommitStayApart) {
    SetGems(0);
    AllowChests(50);
    std::vector<Json> requests;
    // Calls that pay and calls that fail halfway alternate, so both kinds are likely to meet in
    // one commit. What a failed one did must be undone without touching its neighbours.
    for (int i = 0; i < 50; ++i) {
        requests.push_back(Request("request_GiveMiniGameReward", PRIZE));
        requests.push_back(Request("request_Reward_PastProgressGive_v3", // Pays, and then turns out to be incomplete.
                                   {{"BaseStation", {{"Source", "BaseStation"}, {"SectorId", "1"}, {"Level", 8}}}}));
    }
    {
        // All eight threads send the same requests, so each prize is asked for eight times and
        // must be paid once. The block ends by joining them.
        std::vector<std::jthread> devices;
        for (int i = 0; i < 8; ++i)
            devices.emplace_back([&] { std::ranges::for_each(requests, [&](const Json& request) { Send(request); }); });
    }
    EXPECT_EQ(Gems(), 50 * PrizeGems());
}

TEST_F(Protocol, AServerKilledMidCallKeepsWhatItAnsweredAndPaysNothingTwice) {
    SetGems(0);
    AllowChests(400);
    std::vector<Json> requests;
    // The same requests serve all rounds, so a later round begins with copies of calls that an
    // earlier one has already paid.
    for (int i = 0; i < 400; ++i)
        requests.push_back(Request("request_GiveMiniGameReward", PRIZE));

    for (int answered = 10; answered <= 200; answered += 10) {
        StopServer(); // A connection must not cross a fork.
        int progress[2];
        ASSERT_EQ(pipe(progress), 0);
        // The child runs a server of its own on the same database and can be killed at any point
        // without ending the test.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            StartServer();
            // The mark is written only after the reply is there, so each mark that the parent
            // reads stands for an answered call.
            for (const Json& request : requests)
                if (!Send(request).contains("Result") || write(progress[1], "!", 1) != 1)
                    _exit(1);
            // Ends the child at once. A normal return would go on with the remaining tests in a
            // second process.
            _exit(0);
        }
        // With this end closed, a child that dies early makes the reads below return 0 instead of
        // blocking for good.
        close(progress[1]);
        char mark = 0;
        for (int i = 0; i < answered; ++i)
            EXPECT_EQ(read(progress[0], &mark, 1), 1);
        // This signal cannot be caught, so the child has no chance to tidy up. By now it is
        // probably in the middle of a further call.
        kill(child, SIGKILL);
        // The child must be gone before the database is opened again.
        waitpid(child, nullptr, 0);
        close(progress[0]);

        StartServer();
        // A lower bound, since the child may have finished more calls than the parent had read
        // marks for.
        EXPECT_GE(Gems(), answered * PrizeGems());
    }
    // Sends all 400 once more: those already paid are answered from store and the rest are paid
    // now, so the sum must be exact.
    for (const Json& request : requests)
        Send(request);
    EXPECT_EQ(Gems(), 400 * PrizeGems());
}

TEST_F(Protocol, AnUnusableConfigurationOrDatabaseIsNamedAndLeftAlone) {
    // Gives the message with which a server refuses to start, or an empty string if it starts.
    const auto failure = [&](const std::filesystem::path& config, const std::filesystem::path& folder) {
        try {
            const Server server({config, folder});
        } catch (const std::runtime_error& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    // Adds an offer to the sequence that is not defined anywhere. The message must name both the
    // file and this offer.
    Json config = Config.Document;
    config["OfferConfig"]["StarterOfferConfigData"]["OfferSequence"].push_back("ghost");
    std::ofstream(Folder / "bad.json") << config;
    EXPECT_THAT(failure(Folder / "bad.json", {}), testing::ContainsRegex("bad.json.*ghost"));

    // An emptied file would otherwise pass for a new database, and all that it held would be handed out again.
    // Damage within would show only as calls that fail or answer wrongly.
    {
        // The rows make the file large enough for the damage in its middle to hit pages in use.
        // One transaction spares a commit for each row.
        Transaction transaction(Db());
        for (int i = 0; i < 3000; ++i)
            Db().Run("INSERT INTO players (public_id) VALUES (?)", fmt::format("{:040}", i));
        transaction.Commit();
    }
    StopServer();
    std::ifstream file(Folder / DATABASE_FILE, std::ios::binary);
    std::string database(std::istreambuf_iterator<char>(file), {});
    // A fixed seed gives the same damage in each run.
    std::mt19937 noise(7);
    // Overwrites 16 KiB from the middle on. The start of the file stays intact, so the header
    // alone would not give the damage away.
    std::ranges::generate(database.begin() + database.size() / 2, database.begin() + database.size() / 2 + (16 << 10),
                          [&] { return static_cast<char>(noise()); });

    for (const std::string& content : {std::string(5000, '?'), std::string(), database}) {
        // The three contents differ in length, so each gets a folder of its own.
        const std::filesystem::path damaged = Folder / fmt::format("damaged-{}", content.size());
        std::filesystem::create_directory(damaged);
        std::ofstream(damaged / DATABASE_FILE, std::ios::binary) << content;
        EXPECT_THAT(failure(CONFIG_FILE, damaged),
                    testing::HasSubstr(fmt::format("{} in {}", DATABASE_FILE, damaged.string())));
        // The refused file keeps its size: it is neither replaced by a new database nor added to.
        EXPECT_EQ(file_size(damaged / DATABASE_FILE), content.size());
    }
    StartServer();
}

TEST_F(Protocol, ADatabaseThatAnEarlierVersionWroteKeepsItsBalances) {
    // Each takes the database back from the version after it.
    const std::vector<Sql> steps = {
        // Version 4 kept no version of the saved game.
        "DROP TABLE document_writers; PRAGMA user_version = 4",
        // Version 3 compared names by their letter case in ASCII alone.
        "DROP INDEX identities_by_folded; ALTER TABLE identities DROP COLUMN folded; PRAGMA user_version = 3",
        // Version 2 kept every mark in one table.
        "REPLACE INTO marks SELECT * FROM recent_marks; DROP TABLE recent_marks; PRAGMA user_version = 2",
        // Version 1 kept the balance in the player's row.
        "ALTER TABLE players ADD COLUMN gems INTEGER NOT NULL DEFAULT 0 CHECK (gems >= 0);"
        "UPDATE players SET gems = coalesce((SELECT value FROM marks WHERE player = players.id AND name = 'gems'), 0);"
        "DELETE FROM marks WHERE name = 'gems'; PRAGMA user_version = 1",
    };
    for (std::size_t back = 1; back <= steps.size(); ++back) {
        SCOPED_TRACE(back);
        SetGems(1234);
        AllowChests(1);
        // Uses one claw, so the stock is no longer full and its loss would show after the upgrade.
        Ask("request_DecreaseMiniGameTicketCount", {{"Id", "ClawMachine"}});
        const Json claws = Ask("request_UpdateMiniGameTicketCount", {{"Id", "ClawMachine"}});
        // As a game from before the versions wrote it, on a database that may not count them yet.
        Db().Run("DELETE FROM document_writers");
        Ask("UpdateUserData", {{"Data", {{"Save", fmt::format("kept {}", back)}}}});
        StopServer();
        {
            // Opened without a server, which would upgrade it at once, and closed again at the end
            // of the block.
            Database old(Folder / DATABASE_FILE);
            for (std::size_t step = 0; step < back; ++step)
                old.RunScript(steps[step]);
        }
        StartServer();
        EXPECT_EQ(Db().Int("PRAGMA user_version"), 5);
        EXPECT_EQ(Gems(), 1234);
        // The saved game is there, and its version starts at 0 for a device that knew none.
        const Json saved = Ask("GetUserData", {{"Keys", {"Save"}}});
        EXPECT_EQ(saved["Data"]["Save"]["Value"], fmt::format("kept {}", back));
        EXPECT_EQ(saved["DataVersion"], 0);
        // A device that knows version 0 may therefore save, and its save becomes version 1.
        EXPECT_EQ(Ask("UpdateUserData", {{"Data", {{"Save", "later"}}}, {"DataVersion", 0}, {"Writer", "w"}}),
                  Json({{"DataVersion", 1}}));
        EXPECT_EQ(Ask("request_UpdateMiniGameTicketCount", {{"Id", "ClawMachine"}}), claws);
        // Paid from the allowance set above, which shows that this mark has come through the
        // upgrade as well as the balance.
        EXPECT_EQ(Ask("request_GiveMiniGameReward", PRIZE)["TotalHCAmount"], 1234 + PrizeGems());
        // A second start finds the current version and must not move the old balance over the new
        // one.
        StopServer();
        StartServer();
        EXPECT_EQ(Gems(), 1234 + PrizeGems());
    }
}

TEST_F(Protocol, AFailureWithinIsAnsweredWithoutItsDetails) {
    // Without its table the read fails inside the database. Comparing the whole error makes sure
    // that no table name or SQL text gets out with it.
    Db().RunScript("DROP TABLE documents");
    const Json reply = Send(Request("GetUserData", {{"Keys", {"Key"}}}));
    EXPECT_EQ(reply["Error"], Json({{"Code", ErrorCode::InternalServerError}, {"Message", "The backend failed"}}));
}

TEST_F(Protocol, AStartKilledWhileMakingTheDatabaseLeavesNothingInTheWay) {
    const std::filesystem::path fresh = Folder / "fresh";
    std::filesystem::create_directory(fresh);
    // An empty file of this name stands for what a start leaves when it is killed before the
    // database is finished.
    std::ofstream(fresh / (std::string(DATABASE_FILE) + ".new")) << "";
    { const Server first({CONFIG_FILE, fresh}); }
    // The second start finds the finished database and must accept it as an existing one.
    const Server again({CONFIG_FILE, fresh});
    EXPECT_GT(file_size(fresh / DATABASE_FILE), 0);
    EXPECT_FALSE(std::filesystem::exists(fresh / (std::string(DATABASE_FILE) + ".new")));
}

} // namespace
} // namespace vantrel::server
