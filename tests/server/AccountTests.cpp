#include "server/ServerTest.h"
#include "server/accounts/NewAccounts.h"
#include "server/accounts/Passphrases.h"

#include <atomic>
#include <condition_variable>
#include <fstream>
#include <future>
#include <set>

namespace vantrel::server {
namespace {

using namespace std::chrono_literals;

class Accounts : public ServerTest {
protected:
    /// Starts the backend again with every hash or check of a passphrase held as it begins, until `ReleaseHashes`.
    void HoldHashes() {
        WhileHashing = [this] {
            std::unique_lock lock(_mutex);
            ++_hashing;
            _changed.notify_all();
            _changed.wait(lock, [&] { return _isReleased; });
        };
        StopServer();
        StartServer();
    }

    /// Whether `count` hashes have begun within a minute.
    bool WaitForHashes(int count) {
        std::unique_lock lock(_mutex);
        return _changed.wait_for(lock, 60s, [&] { return _hashing == count; });
    }

    void ReleaseHashes() {
        const std::scoped_lock lock(_mutex);
        _isReleased = true;
        _changed.notify_all();
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    int _hashing = 0;
    bool _isReleased = false;
};

Json SignInBody(const std::string& name, const std::string& passphrase) {
    return {{"Provider", "Facebook"}, {"Name", name}, {"Passphrase", passphrase}};
}

TEST_F(Accounts, ADeviceKeepsItsAccountWhichBeginsWithTheDefaultTags) {
    const std::string first = PlayerId;
    EXPECT_EQ(LogIn("second device")["NewlyCreated"], true);
    EXPECT_NE(PlayerId, first);
    EXPECT_EQ(ErrorOf("LoginWithCustomID", {{"CustomId", "third device"}}), ErrorCode::AccountNotFound);

    const Json again = Ask("LoginWithCustomID", {{"CustomId", "first device"}, {"TitleId", "T"}});
    EXPECT_EQ(again["PlayFabId"], first);
    EXPECT_EQ(again["NewlyCreated"], false);
    Ticket = again["SessionTicket"];
    EXPECT_EQ(Ask("GetPlayerTags")["Tags"],
              Json::array({"title.T.ShowInterstitialAd", "title.T.ShowNewFeatureBanner"}));
    EXPECT_EQ(Ask("request_AddPlayerTag", {{"Tag", "RAVariant_1"}})["Tag"], "title.T.RAVariant_1");
    Ask("request_RemovePlayerTag", {{"Tag", "ShowInterstitialAd"}});
    EXPECT_EQ(Ask("GetPlayerTags")["Tags"], Json::array({"title.T.RAVariant_1", "title.T.ShowNewFeatureBanner"}));
    EXPECT_EQ(Ask("GetTitleData")["Data"].size(), 21);
}

TEST_F(Accounts, ALinkedIdentityLetsAnotherDeviceInAndNoCredentialIsStored) {
    const std::string owner = PlayerId;
    const std::string token = SignIn("Ada");
    EXPECT_EQ(ErrorOf("LoginWithFacebook", {{"AccessToken", token}}), ErrorCode::AccountNotFound);
    Ask("LinkFacebookAccount", {{"AccessToken", token}});
    EXPECT_FALSE(Ask("GetAccountInfo")["AccountInfo"].contains("CustomIdInfo"));

    EXPECT_EQ(ErrorOf("SignIn", {{"Provider", "Facebook"}, {"Name", "ada"}, {"Passphrase", "guess"}}),
              ErrorCode::InvalidNameOrPassphrase);
    EXPECT_EQ(ErrorOf("LoginWithApple", {{"IdentityToken", token}}), ErrorCode::InvalidSignInToken);
    Now += Passphrases::TURN;
    Ticket = Ask("LoginWithFacebook", {{"AccessToken", SignIn("Ada")}})["SessionTicket"];
    const std::string deviceId = Ask("GetAccountInfo")["AccountInfo"]["CustomIdInfo"]["CustomId"];
    EXPECT_EQ(LogIn(deviceId)["PlayFabId"], owner);
    EXPECT_EQ(LogIn("first device")["PlayFabId"], owner);

    Now += 30 * DAY;
    EXPECT_EQ(ErrorOf("LoginWithFacebook", {{"AccessToken", token}}), ErrorCode::InvalidSignInToken);

    StopServer();
    std::ifstream file(Folder / DATABASE_FILE, std::ios::binary);
    const std::string stored(std::istreambuf_iterator<char>(file), {});
    EXPECT_NE(stored.find(owner), std::string::npos);
    for (const std::string& secret : {token, deviceId, Ticket, std::string("first device"), std::string("open sesame")})
        EXPECT_EQ(stored.find(secret), std::string::npos) << secret;
    using std::filesystem::perms;
    EXPECT_EQ(status(Folder / DATABASE_FILE).permissions(), perms::owner_read | perms::owner_write);
    StartServer();
}

TEST_F(Accounts, OnlyAForcedLinkMovesAnIdentity) {
    const Json ada = {{"AccessToken", SignIn("Ada")}};
    const Json bo = {{"AccessToken", SignIn("Bo")}};
    Ask("LinkFacebookAccount", ada);
    Ask("LinkFacebookAccount", ada);
    EXPECT_EQ(ErrorOf("LinkFacebookAccount", bo), ErrorCode::AccountAlreadyLinked);
    EXPECT_EQ(Ask("LoginWithFacebook", ada)["PlayFabId"], PlayerId);

    LogIn("second device");
    Ask("LinkFacebookAccount", bo);
    EXPECT_EQ(ErrorOf("LinkFacebookAccount", ada), ErrorCode::LinkedAccountAlreadyClaimed);
    Ask("LinkFacebookAccount", {{"AccessToken", ada["AccessToken"]}, {"ForceLink", true}});
    EXPECT_EQ(Ask("LoginWithFacebook", ada)["PlayFabId"], PlayerId);
    EXPECT_EQ(ErrorOf("LoginWithFacebook", bo), ErrorCode::AccountNotFound);
    EXPECT_EQ(Ask("GetAccountInfo")["AccountInfo"]["FacebookInfo"], Json({{"Provider", "Facebook"}}));
    // The account that it left learns that no name reaches it.
    LogIn("first device");
    EXPECT_EQ(Ask("GetAccountInfo")["AccountInfo"]["FacebookInfo"], nullptr);
}

/// Two devices of one account, each naming itself as a writer of the saved game.
TEST_F(Accounts, ASavedGameIsWrittenOnlyOverTheVersionThatItsWriterLastReadOrWrote) {
    const auto update = [this](const std::string& writer, std::int64_t version, const std::string& value) {
        return Request("UpdateUserData", {{"Data", {{"Save", value}}}, {"DataVersion", version}, {"Writer", writer}});
    };
    const auto read = [this](Json body) {
        body["Keys"] = {"Save"};
        return Ask("GetUserData", std::move(body));
    };
    EXPECT_EQ(Ask("UpdateUserData", {{"Data", {{"Save", "a1"}}}, {"DataVersion", 0}, {"Writer", "A"}}),
              Json({{"DataVersion", 1}}));
    // A's quit sends its batches at once, on the version that it knew, and hears none of the answers.
    EXPECT_EQ(Send(update("A", 0, "a2"))["Result"], Json({{"DataVersion", 2}}));
    EXPECT_EQ(read({{"Writer", "A"}})["WriterVersion"], 2);

    // B, which last read version 1, is refused whole; so is a writer that names nobody.
    EXPECT_EQ(Send(update("B", 1, "b"))["Error"]["Code"], ErrorCode::DataChanged);
    EXPECT_EQ(Send(update("", 1, "b"))["Error"]["Code"], ErrorCode::DataChanged);
    const Json unchanged = read({{"IfChangedSince", 2}, {"Writer", "B"}});
    EXPECT_EQ(unchanged, Json({{"Data", Json::object()}, {"DataVersion", 2}, {"WriterVersion", 0}}));
    EXPECT_EQ(read({{"IfChangedSince", 1}})["Data"]["Save"]["Value"], "a2");

    // Once B has read it, B writes over it, and then A's old version is refused.
    EXPECT_EQ(Send(update("B", 2, "b"))["Result"], Json({{"DataVersion", 3}}));
    EXPECT_EQ(Send(update("A", 2, "a3"))["Error"]["Code"], ErrorCode::DataChanged);
    EXPECT_EQ(read({})["Data"]["Save"]["Value"], "b");
    // A game from before the versions, which names neither a version nor itself, no longer writes over theirs.
    EXPECT_EQ(Send(Request("UpdateUserData", {{"Data", {{"Save", "old game"}}}}))["Error"]["Code"],
              ErrorCode::DataChanged);
    EXPECT_EQ(read({})["Data"]["Save"]["Value"], "b");
    Ask("UpdateUserData", {{"Data", {{"Save", "b2"}}}, {"DataVersion", 3}, {"Writer", "B"}});

    // Only the latest writers are remembered.
    for (int writer = 0; writer < 20; ++writer)
        Ask("UpdateUserData", {{"Data", {{"Save", "x"}}}, {"Writer", fmt::format("W{}", writer)}});
    EXPECT_EQ(Db().Int("SELECT count(*) FROM document_writers"), 16);
    EXPECT_EQ(read({{"Writer", "B"}})["WriterVersion"], 0);
}

/// Games from before the versions send an update as it always was: the data alone.
TEST_F(Accounts, OlderGamesWriteInTurnUntilOneThatNamesItselfHasWritten) {
    const auto old = [this](const std::string& value) {
        return Send(Request("UpdateUserData", {{"Data", {{"Save", value}}}}));
    };
    EXPECT_EQ(old("first old device")["Result"], Json({{"DataVersion", 1}}));
    EXPECT_EQ(old("second old device")["Result"], Json({{"DataVersion", 2}}));
    // One that was brought up to date reads the account's game and writes on from it; no older game writes after it.
    EXPECT_EQ(Ask("UpdateUserData", {{"Data", {{"Save", "new"}}}, {"DataVersion", 2}, {"Writer", "N"}}),
              Json({{"DataVersion", 3}}));
    EXPECT_EQ(old("first old device")["Error"]["Code"], ErrorCode::DataChanged);
    EXPECT_EQ(Ask("GetUserData", {{"Keys", {"Save"}}}),
              Json({{"Data", {{"Save", {{"Value", "new"}}}}}, {"DataVersion", 3}}));
}

TEST_F(Accounts, PassphrasesAreHashedAndCheckedWithoutHoldingAnyoneElse) {
    for (int i = 1; i < Passphrases::HASH_SLOTS; i += 2)
        SignIn(fmt::format("Known {}", i));
    {
        const Transaction elsewhere(Db()); // Holds the lock that every commit takes.
        EXPECT_EQ(ErrorOf("SignIn", SignInBody("Known 1", "guess")), ErrorCode::InvalidNameOrPassphrase);
    }

    HoldHashes();

    // New names and wrong passphrases, as many as hash at once.
    std::vector<std::future<Json>> signIns;
    for (int i = 0; i < Passphrases::HASH_SLOTS; ++i) {
        const Json request = Request("SignIn", SignInBody((i % 2 ? "Known " : "New ") + std::to_string(i), "guess"));
        signIns.push_back(std::async(std::launch::async, [this, request] { return Send(request); }));
    }
    const bool areHashing = WaitForHashes(Passphrases::HASH_SLOTS);
    const Json read = Request("request_HardCurrency_Get");
    std::future<Json> balance = std::async(std::launch::async, [this, read] { return Send(read); });
    const bool isAnswered = areHashing && balance.wait_for(60s) == std::future_status::ready;
    ReleaseHashes();

    ASSERT_TRUE(areHashing);
    EXPECT_TRUE(isAnswered) << "A balance read waited for sign-ins";
    EXPECT_TRUE(balance.get().contains("Result"));
    for (int i = 0; i < Passphrases::HASH_SLOTS; ++i) {
        const Json reply = signIns[i].get();
        if (i % 2)
            EXPECT_EQ(reply["Error"]["Code"], ErrorCode::InvalidNameOrPassphrase) << reply;
        else
            EXPECT_TRUE(reply["Result"].contains("Token")) << reply;
    }
}

TEST_F(Accounts, SignInsBeyondThoseThatHashOrWaitToAreToldToComeBackAndHoldNoThread) {
    SignIn("Known");
    HoldHashes();

    // As many as hash, as many as may wait to, and two more, which whichever come last are.
    constexpr int HELD = Passphrases::HASH_SLOTS + Passphrases::HASH_QUEUE;
    std::vector<std::future<Json>> signIns;
    for (int i = 0; i < HELD + 2; ++i) {
        const Json request = Request("SignIn", SignInBody(fmt::format("New {}", i), "open sesame"));
        signIns.push_back(std::async(std::launch::async, [this, request] { return Send(request); }));
    }
    const bool areHashing = WaitForHashes(Passphrases::HASH_SLOTS);
    Json refusals = Json::array();
    for (const auto end = std::chrono::steady_clock::now() + 60s;
         refusals.size() < 2 && std::chrono::steady_clock::now() < end;) {
        for (std::future<Json>& signIn : signIns)
            if (signIn.valid() && signIn.wait_for(0s) == std::future_status::ready)
                refusals.push_back(signIn.get()["Error"]);
        std::this_thread::sleep_for(1ms);
    }
    // Once they are refused the others hold every place, and a check of a known name is refused too.
    if (refusals.size() == 2)
        refusals.push_back(Send(Request("SignIn", SignInBody("Known", "guess")))["Error"]);
    const Json read = Request("request_HardCurrency_Get");
    std::future<Json> balance = std::async(std::launch::async, [this, read] { return Send(read); });
    const bool isAnswered = balance.wait_for(60s) == std::future_status::ready;
    ReleaseHashes();

    ASSERT_TRUE(areHashing);
    EXPECT_TRUE(isAnswered) << "A balance read waited for sign-ins";
    ASSERT_EQ(refusals.size(), 3) << refusals;
    for (const Json& refusal : refusals) {
        EXPECT_EQ(refusal["Code"], ErrorCode::TooManyTries) << refusal;
        EXPECT_EQ(refusal["RetryAfterSeconds"], 1) << refusal;
    }
    int claimed = 0;
    for (std::future<Json>& signIn : signIns)
        claimed += signIn.valid() && signIn.get()["Result"]["NewlyCreated"] == true;
    EXPECT_EQ(claimed, HELD);
    // Told to come back, the owner of a name has lost no turn.
    EXPECT_TRUE(Send(Request("SignIn", SignInBody("Known", "open sesame"))).contains("Result"));
}

TEST_F(Accounts, AStoredHashThatTheServerWouldNotWriteIsRefusedAtOnceAndToldOfOnce) {
    std::atomic<int> hashes = 0;
    WhileHashing = [&] { ++hashes; };
    StopServer();
    StartServer();
    SignIn("Intact");
    const std::string made = Db().First("SELECT passphrase_hash FROM identities WHERE name = 'Intact'")->Text(0);
    const std::string prefix = "$argon2id$v=19$m=65536,t=2,p=1$";
    const std::string parts = made.substr(prefix.size());
    // A salt that ended the server, costs that held a slot for hours or took 3 GiB, and what was never a hash.
    const std::optional<std::string> damaged[] = {prefix + std::string(1 << 20, 'A') + parts.substr(22),
                                                  "$argon2id$v=19$m=65536,t=4000000000,p=1$" + parts,
                                                  "$argon2id$v=19$m=3145728,t=2,p=1$" + parts, "", std::nullopt};
    for (std::size_t i = 0; i < std::size(damaged); ++i) {
        SignIn(fmt::format("Damaged {}", i));
        if (damaged[i])
            Db().Run("UPDATE identities SET passphrase_hash = ? WHERE name = ?", *damaged[i],
                     fmt::format("Damaged {}", i));
        else
            Db().Run("UPDATE identities SET passphrase_hash = NULL WHERE name = ?", fmt::format("Damaged {}", i));
    }
    hashes = 0;

    testing::internal::CaptureStderr();
    for (int round = 0; round < 2; ++round)
        for (std::size_t i = 0; i < std::size(damaged); ++i) {
            const auto start = std::chrono::steady_clock::now();
            const Json reply = Send(Request("SignIn", SignInBody(fmt::format("Damaged {}", i), "open sesame")));
            EXPECT_EQ(reply["Error"]["Code"], ErrorCode::InvalidNameOrPassphrase) << i << ": " << reply;
            EXPECT_LT(std::chrono::steady_clock::now() - start, 1s) << i;
        }
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(hashes, 0) << "a damaged hash took a slot";
    EXPECT_EQ(std::ranges::count(told, '\n'), std::ssize(damaged)) << told;
    EXPECT_THAT(told, testing::HasSubstr("is not in the form that this server writes"));
    EXPECT_EQ(Send(Request("SignIn", SignInBody("Intact", "open sesame")))["Result"]["NewlyCreated"], false);
    EXPECT_EQ(hashes, 1);
}

TEST_F(Accounts, AnAddressMakesNewAccountsAsFastAsItsBucketFillsAndIsToldOfItInALineAMinute) {
    SignIn("Known");
    const std::string crowded = "198.51.100.7";
    const auto logIn = [&](const std::string& device, const std::string& address) {
        return Send(Request("LoginWithCustomID", {{"CustomId", device}, {"CreateAccount", true}}), address);
    };
    // Names made up without a ticket, as a client that makes up names without end sends them.
    const auto signUp = [&](const std::string& name) {
        Json request = Request("SignIn", SignInBody(name, "x"));
        request.erase("Ticket");
        return Send(request, crowded);
    };
    testing::internal::CaptureStderr();
    for (int i = 0; i < NewAccounts::BURST - 1; ++i)
        ASSERT_TRUE(logIn(fmt::format("device {}", i), crowded).contains("Result")) << i;
    EXPECT_EQ(signUp("New")["Result"]["NewlyCreated"], true);

    // Neither a device, nor a new name, until the bucket fills; and the rest many times over, as a crowd asks.
    for (int i = 0; i < 100; ++i) {
        for (const Json& refusal :
             {logIn(fmt::format("one more {}", i), crowded)["Error"], signUp(fmt::format("Newer {}", i))["Error"]}) {
            EXPECT_EQ(refusal["Code"], ErrorCode::TooManyTries) << refusal;
            EXPECT_EQ(refusal["IsBusy"], true) << refusal;
            EXPECT_EQ(refusal["RetryAfterSeconds"], SecondsUp(NewAccounts::REFILL)) << refusal;
        }
    }
    // What is known already, and other addresses, are let in.
    EXPECT_EQ(logIn("device 0", crowded)["Result"]["NewlyCreated"], false);
    EXPECT_EQ(Send(Request("SignIn", SignInBody("Known", "open sesame")), crowded)["Result"]["NewlyCreated"], false);
    EXPECT_EQ(logIn("elsewhere", "198.51.100.8")["Result"]["NewlyCreated"], true);
    Now += NewAccounts::REFILL;
    EXPECT_EQ(logIn("one more", crowded)["Result"]["NewlyCreated"], true);
    EXPECT_EQ(Db().Int("SELECT count(*) FROM identities"), 2);

    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::ranges::count(told, '\n'), 1) << told;
    EXPECT_THAT(told, testing::HasSubstr("New accounts were refused to an address"));
}

TEST_F(Accounts, APlayerBehindASharedAddressCostsItOneAccountAndNotTwo) {
    const std::string shared = "198.51.100.9";
    std::vector<std::string> tickets;
    for (int i = 0; i < NewAccounts::BURST; ++i) {
        const Json reply = Send(
            Request("LoginWithCustomID", {{"CustomId", fmt::format("pupil {}", i)}, {"CreateAccount", true}}), shared);
        ASSERT_TRUE(reply.contains("Result")) << i << ": " << reply;
        tickets.push_back(reply["Result"]["SessionTicket"]);
    }
    const auto signUp = [&](const std::string& ticket, const std::string& name) {
        Json request = Request("SignIn", SignInBody(name, "open sesame"));
        request["Ticket"] = ticket;
        return Send(request, shared);
    };
    // The address has made all the accounts that it may for now, and each of them still signs up its names: one for
    // each provider, on its own allowance.
    EXPECT_EQ(signUp(tickets[0], "Pupil 0")["Result"]["NewlyCreated"], true);
    EXPECT_EQ(signUp(tickets[0], "Pupil 0 again")["Result"]["NewlyCreated"], true);
    EXPECT_EQ(signUp(tickets[1], "Pupil 1")["Result"]["NewlyCreated"], true);
    // Beyond that, a name counts on the address like any other new account, and so does an account made for a name,
    // which would have names of its own.
    const Json freeName = signUp(tickets[1], "Pupil 1 again")["Result"];
    Json social = Request("LoginWithFacebook", {{"AccessToken", freeName["Token"]}, {"CreateAccount", true}});
    social.erase("Ticket");
    for (const Json& refusal :
         {signUp(tickets[0], "Pupil 0 thrice")["Error"], signUp("", "Anonymous")["Error"],
          Send(Request("LoginWithCustomID", {{"CustomId", "one more"}, {"CreateAccount", true}}), shared)["Error"],
          Send(social, shared)["Error"]}) {
        EXPECT_EQ(refusal["Code"], ErrorCode::TooManyTries) << refusal;
        EXPECT_EQ(refusal["IsBusy"], true) << refusal;
        EXPECT_THAT(refusal["Message"].get<std::string>(), testing::HasSubstr("Too many new accounts")) << refusal;
    }
    Now += NewAccounts::REFILL;
    EXPECT_EQ(signUp(tickets[0], "Pupil 0 thrice")["Result"]["NewlyCreated"], true);
    EXPECT_EQ(Db().Int("SELECT count(*) FROM identities"), 5);
}

TEST(NewAccountsBucket, FourHundredPlayersBehindOneAddressGetInOverTenMinutesAndAFloodIsKeptOut) {
    testing::internal::CaptureStderr();
    const std::string shared = "198.51.100.10";
    NewAccounts bucket;
    const auto isAllowed = [&](Millis now, std::int64_t account) {
        try {
            bucket.Take(shared, now, account);
            return true;
        } catch (const CallError&) {
            return false;
        }
    };
    // A player a second and a half: a device's account, and then a name signed up with its ticket.
    int refused = 0;
    for (int player = 1; player <= 400; ++player) {
        const Millis now = player * 1500;
        refused += !isAllowed(now, 0) || !isAllowed(now + 20 * SECOND, player);
    }
    EXPECT_EQ(refused, 0);

    // 20,000 accounts asked for in 21 s from another address: a few hundred are made.
    const std::string flood = "198.51.100.11";
    int made = 0;
    for (int i = 0; i < 20'000; ++i) {
        try {
            bucket.Take(flood, i * 21 * SECOND / 20'000);
            ++made;
        } catch (const CallError&) {
        }
    }
    EXPECT_EQ(made, NewAccounts::BURST + 21 * SECOND / NewAccounts::REFILL);
    testing::internal::GetCapturedStderr();
}

TEST_F(Accounts, OfTwoFirstSignInsUnderANameTheLaterIsCheckedAgainstTheEarlier) {
    std::mutex mutex;
    std::condition_variable changed;
    int hashing = 0;
    // Both find the name free and hash their passphrases before either claims it.
    WhileHashing = [&] {
        std::unique_lock lock(mutex);
        ++hashing;
        changed.notify_all();
        changed.wait(lock, [&] { return hashing >= 2; });
    };
    StopServer();
    StartServer();

    for (const auto& [name, second, outcome] :
         {std::tuple("Cy", "open sesame", "signed in"), std::tuple("Di", "guess", "refused")}) {
        SCOPED_TRACE(name);
        hashing = 0;
        std::vector<std::future<Json>> signIns;
        for (const char* passphrase : {"open sesame", second}) {
            const Json request = Request("SignIn", SignInBody(name, passphrase));
            signIns.push_back(std::async(std::launch::async, [this, request] { return Send(request); }));
        }
        std::multiset<std::string> outcomes;
        for (std::future<Json>& signIn : signIns) {
            const Json reply = signIn.get();
            if (reply.contains("Error")) {
                EXPECT_EQ(reply["Error"]["Code"], ErrorCode::InvalidNameOrPassphrase);
                outcomes.insert("refused");
                continue;
            }
            outcomes.insert(reply["Result"]["NewlyCreated"] ? "claimed" : "signed in");
            EXPECT_EQ(ErrorOf("LoginWithFacebook", {{"AccessToken", reply["Result"]["Token"]}}),
                      ErrorCode::AccountNotFound);
        }
        EXPECT_EQ(outcomes, std::multiset<std::string>({"claimed", outcome}));
    }
    EXPECT_EQ(Db().Int("SELECT count(*) FROM identities"), 2);
}

/// Sign-ins under a name that strangers guess at, each from accounts of their own, on the test's clock.
class Guessing : public Accounts {
protected:
    struct Outcome {
        bool IsIn = false;
        /// What the caller was told to wait, all told, before its passphrase was checked.
        Millis Waited = 0;
    };

    Guessing() {
        WhileHashing = [this] { ++Checks; };
        StopServer();
        StartServer();
        SignIn("Ada");
    }

    /// A new account's ticket.
    std::string Account(const std::string& deviceId) {
        LogIn(deviceId);
        return Ticket;
    }

    Json Try(const std::string& ticket, const std::string& passphrase, const std::string& name = "Ada") {
        Json request = Request("SignIn", SignInBody(name, passphrase));
        request["Ticket"] = ticket;
        return Send(request);
    }

    /// The seconds that a refused sign-in was told to wait; 0 when it was not told to.
    static int WaitOf(const Json& reply) {
        if (!reply.contains("Error") || reply["Error"]["Code"] != ErrorCode::TooManyTries)
            return 0;
        EXPECT_GE(reply["Error"]["RetryAfterSeconds"], 1) << reply;
        return reply["Error"]["RetryAfterSeconds"];
    }

    /// Tries until the passphrase is checked, waiting each time for as long as it is told.
    Outcome TryAsTold(const std::string& ticket, const std::string& passphrase) {
        const Millis start = Now;
        for (;;) {
            const Json reply = Try(ticket, passphrase);
            if (const int wait = WaitOf(reply)) {
                Now += wait * SECOND;
                continue;
            }
            if (reply.contains("Error")) {
                EXPECT_EQ(reply["Error"]["Code"], ErrorCode::InvalidNameOrPassphrase) << reply;
            }
            return {reply.contains("Result"), Now - start};
        }
    }

    std::atomic<int> Checks = 0;
};

TEST_F(Guessing, AStrangerGuessingFromOneAccountSlowsThatAccountAloneAndNeverKeepsTheOwnerOut) {
    SignIn("Bo");
    const std::string stranger = Account("stranger");
    const std::string owner = Account("owner's new phone");

    // As fast as it is let: fourteen wrong passphrases in some four minutes.
    const Millis start = Now;
    for (int guess = 1; guess <= 14; ++guess)
        EXPECT_FALSE(TryAsTold(stranger, "guess").IsIn);
    EXPECT_LE(Now - start, 5 * MINUTE);
    Millis latestGuess = Now;
    // That account now waits 256 s for this name, even with the right passphrase, which is not checked meanwhile.
    const int checks = Checks;
    EXPECT_EQ(WaitOf(Try(stranger, "open sesame")), 256);
    EXPECT_EQ(Checks, checks);
    EXPECT_TRUE(Try(stranger, "open sesame", "Bo").contains("Result"));

    // The owner, from any other account, is let in at once.
    const Outcome first = TryAsTold(owner, "open sesame");
    EXPECT_TRUE(first.IsIn);
    EXPECT_LE(first.Waited, Passphrases::TURN);
    // The stranger's waits go on doubling up to a quarter of an hour, and a guess each time keeps the owner out at no
    // time: not even right after it.
    for (const Millis wait : {256 * SECOND, 512 * SECOND, 15 * MINUTE, 15 * MINUTE}) {
        EXPECT_FALSE(TryAsTold(stranger, "guess").IsIn);
        EXPECT_EQ(Now - std::exchange(latestGuess, Now), wait);
        const Outcome signIn = TryAsTold(owner, "open sesame");
        EXPECT_TRUE(signIn.IsIn);
        EXPECT_LE(signIn.Waited, Passphrases::TURN);
    }
}

TEST_F(Guessing, ACrowdOfAccountsGuessingAtOncePaysASecondATryAndTheOwnerWaitsOnlyItsTurn) {
    std::vector<std::string> crowd;
    for (int i = 0; i < 10; ++i)
        crowd.push_back(Account(fmt::format("stranger {}", i)));
    const std::string owner = Account("owner");
    const int checks = Checks;

    // Every account asks four times a second for 20 s, whatever it is told; the owner asks once and comes back when
    // told to.
    const Millis start = Now;
    std::optional<Millis> ownersTurn;
    bool isIn = false;
    for (; Now < start + 20 * SECOND; Now += SECOND / 4) {
        for (const std::string& stranger : crowd)
            EXPECT_FALSE(Try(stranger, "guess").contains("Result"));
        if (Now == start + 5 * SECOND) {
            const int wait = WaitOf(Try(owner, "open sesame"));
            EXPECT_LE(wait, crowd.size() + 1);
            ownersTurn = Now + wait * SECOND;
        }
        if (ownersTurn && Now >= *ownersTurn && !isIn) {
            isIn = Try(owner, "open sesame").contains("Result");
            EXPECT_TRUE(isIn) << "at its turn";
        }
    }
    EXPECT_TRUE(isIn);
    EXPECT_LE(Checks - checks, 20 + 1);
}

TEST_F(Guessing, TheRightPassphraseEndsAnAccountsRunOfMistakes) {
    for (int mistake = 0; mistake < Passphrases::FREE_FAILURES + 2; ++mistake)
        EXPECT_FALSE(TryAsTold(Ticket, "guess").IsIn);
    EXPECT_EQ(TryAsTold(Ticket, "open sesame").Waited, 2 * Passphrases::FIRST_WAIT);
    // Else the second would wait twice as long again.
    for (int mistake = 0; mistake < 2; ++mistake)
        EXPECT_LE(TryAsTold(Ticket, "guess").Waited, Passphrases::TURN);
}

TEST_F(Accounts, ASupportWriteKeepsAnAgentsReplyAndCannotForgeOne) {
    const auto message = [](Millis time, const char* text, int source) {
        return Json{
            {"DateMilliSeconds", time}, {"Agent", source == 1 ? "Kim" : ""}, {"Message", text}, {"Source", source}};
    };
    const auto put = [&](Json messages) {
        const Json ticket = {{"State", 1}, {"Info", {{"AppVersion", "1.0.0"}}}, {"Messages", std::move(messages)}};
        const std::string document = Ask("request_SupportData_Put_v5", {{"data", ticket.dump()}})["Json"];
        return Json::parse(document)["Tickets"][0];
    };
    EXPECT_EQ(Ask("request_SupportData_Get_v5")["Json"], "");
    EXPECT_FALSE(Backend->AnswerSupportTicket(PlayerId, "Kim", "Anyone there?"));

    const Json question = message(Now + MINUTE, "Help", 0); // The device's clock is ahead.
    put(Json::array({question}));
    EXPECT_TRUE(Backend->AnswerSupportTicket(PlayerId, "Kim", "Gladly"));
    const Json more = message(Now + HOUR, "Hello?", 0);
    Json ticket = put({question, message(Now, "Have some gems", 1), more});

    EXPECT_EQ(ticket["Messages"], Json({question, message(Now + MINUTE + 1, "Gladly", 1), more}));
    EXPECT_EQ(ticket["Info"]["AppVersion"], "1.0.0");
    EXPECT_EQ(Backend->SupportTickets().at(0).Messages.at(1).Agent, "Kim");
}

TEST_F(Accounts, ATicketKeepsItsNewestMessagesWithinItsBoundsAndIsReadBesideTheCommits) {
    const auto put = [&](int count, Millis from, std::size_t length) {
        Json messages = Json::array();
        for (int i = 0; i < count; ++i)
            messages.push_back({{"DateMilliSeconds", from + i}, {"Message", std::string(length, 'x')}, {"Source", 0}});
        const Json ticket = {{"State", 1}, {"Messages", std::move(messages)}};
        const std::string document = Ask("request_SupportData_Put_v5", {{"data", ticket.dump()}})["Json"];
        return Json::parse(document)["Tickets"][0]["Messages"];
    };
    const auto times = [](const Json& messages) {
        return std::pair(messages.front()["DateMilliSeconds"].get<Millis>(),
                         messages.back()["DateMilliSeconds"].get<Millis>());
    };

    // What was kept and what is new together: no more than 200 messages.
    put(150, Now, 10);
    Json kept = put(19'000, Now + HOUR, 10);
    EXPECT_EQ(kept.size(), 200);
    EXPECT_EQ(times(kept), std::pair(Now + HOUR + 18'800, Now + HOUR + 18'999));
    // And no more than 256 KiB of text.
    kept = put(40, Now + DAY, 8 << 10);
    EXPECT_EQ(kept.size(), 32);
    EXPECT_EQ(times(kept), std::pair(Now + DAY + 8, Now + DAY + 39));
    EXPECT_TRUE(Backend->AnswerSupportTicket(PlayerId, "Kim", "Gladly"));
    const std::vector<SupportMessage> stored = Backend->SupportTickets().at(0).Messages;
    EXPECT_EQ(stored.size(), 32);
    EXPECT_EQ(stored.back().Text, "Gladly");

    const Transaction elsewhere(Db()); // Holds the lock that every commit takes.
    EXPECT_THAT(Ask("request_SupportData_Get_v5")["Json"].get<std::string>(), testing::HasSubstr("Gladly"));
}

} // namespace
} // namespace vantrel::server
