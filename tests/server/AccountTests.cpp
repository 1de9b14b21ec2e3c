#include "server/ServerTest.h"
#include "server/accounts/Passphrases.h"

#include <condition_variable>
#include <fstream>
#include <future>
#include <set>

namespace vantrel::server {
namespace {

using namespace std::chrono_literals;

using Accounts = ServerTest;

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
}

TEST_F(Accounts, PassphrasesAreHashedAndCheckedWithoutHoldingAnyoneElse) {
    for (int i = 1; i < Passphrases::HASH_SLOTS; i += 2)
        SignIn(fmt::format("Known {}", i));
    {
        const Transaction elsewhere(Db()); // Holds the lock that every commit takes.
        EXPECT_EQ(ErrorOf("SignIn", SignInBody("Known 1", "guess")), ErrorCode::InvalidNameOrPassphrase);
    }

    std::mutex mutex;
    std::condition_variable changed;
    int hashing = 0;
    bool isReleased = false;
    WhileHashing = [&] {
        std::unique_lock lock(mutex);
        ++hashing;
        changed.notify_all();
        changed.wait(lock, [&] { return isReleased; });
    };
    StopServer();
    StartServer();

    // New names and wrong passphrases, as many as hash at once.
    std::vector<std::future<Json>> signIns;
    for (int i = 0; i < Passphrases::HASH_SLOTS; ++i) {
        const Json request = Request("SignIn", SignInBody((i % 2 ? "Known " : "New ") + std::to_string(i), "guess"));
        signIns.push_back(std::async(std::launch::async, [this, request] { return Send(request); }));
    }
    std::unique_lock lock(mutex);
    const bool areHashing = changed.wait_for(lock, 60s, [&] { return hashing == Passphrases::HASH_SLOTS; });
    lock.unlock();
    const Json read = Request("request_HardCurrency_Get");
    std::future<Json> balance = std::async(std::launch::async, [this, read] { return Send(read); });
    const bool isAnswered = areHashing && balance.wait_for(60s) == std::future_status::ready;
    lock.lock();
    isReleased = true;
    changed.notify_all();
    lock.unlock();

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

TEST_F(Accounts, WrongPassphrasesSlowDownGuessesAtTheirNameAlone) {
    std::atomic<int> hashes = 0;
    WhileHashing = [&] { ++hashes; };
    StopServer();
    StartServer();
    SignIn("Ada");
    SignIn("Bo");
    const auto signIn = [&](const char* name, const char* passphrase) {
        return ErrorOf("SignIn", SignInBody(name, passphrase));
    };

    for (int i = 0; i <= Passphrases::FREE_FAILURES; ++i)
        EXPECT_EQ(signIn("Ada", "guess"), ErrorCode::InvalidNameOrPassphrase);
    // The last failure costs a second, in which the name is refused unchecked.
    const int checked = hashes;
    EXPECT_EQ(signIn("ada", "open sesame"), ErrorCode::InvalidNameOrPassphrase);
    EXPECT_EQ(hashes, checked);
    EXPECT_EQ(signIn("Bo", "open sesame"), std::nullopt);

    Now += Passphrases::FIRST_WAIT;
    EXPECT_EQ(signIn("Ada", "guess"), ErrorCode::InvalidNameOrPassphrase);
    Now += Passphrases::FIRST_WAIT;
    EXPECT_EQ(signIn("Ada", "open sesame"), ErrorCode::InvalidNameOrPassphrase); // The wait has doubled.
    Now += Passphrases::FIRST_WAIT;
    EXPECT_EQ(signIn("Ada", "open sesame"), std::nullopt);
    // The right passphrase ends the run.
    EXPECT_EQ(signIn("Ada", "guess"), ErrorCode::InvalidNameOrPassphrase);
    EXPECT_EQ(signIn("Ada", "open sesame"), std::nullopt);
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
