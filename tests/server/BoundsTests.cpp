// What one player can add to the database and hold of the large calls, however fast it calls, from an address of the
// HTTP front as any caller over the network has.

#include "server/ServerTest.h"
#include "server/core/Allowances.h"
#include "server/core/LargeCalls.h"

#include <condition_variable>
#include <limits>
#include <mutex>
#include <thread>

namespace vantrel::server {
namespace {

const std::string ADDRESS = "198.51.100.7";
const std::string ELSEWHERE = "198.51.100.8";

class Bounds : public ServerTest {
protected:
    /// The reply from `ADDRESS` unless told otherwise.
    Json From(const std::string& name, Json body, const std::string& address = ADDRESS) {
        return Send(Request(name, std::move(body)), address);
    }

    static int CodeOf(const Json& reply) { return reply.value(Json::json_pointer("/Error/Code"), 0); }

    std::int64_t Count(Sql count) { return Db().Int(count); }

    /// Logs in with a social login to the account that the name "Ada" is linked to, the caller's own.
    void LogInAsAda() {
        Ask("LinkFacebookAccount", {{"AccessToken", SignIn("Ada")}});
        LogInSocially();
    }

    /// Another login of the name "Ada", from `ADDRESS`, once the name may be checked again.
    Json LogInSocially() {
        Now += 2 * SECOND;
        Json reply = From("LoginWithFacebook", {{"AccessToken", SignIn("Ada")}});
        if (reply.contains("Result"))
            Ticket = reply["Result"]["SessionTicket"];
        return reply;
    }
};

TEST_F(Bounds, VersionsPastTheLargestSignedNumberAreRefusedAsOutOfRange) {
    Ask("UpdateUserData", {{"Data", {{"Save", "kept"}}}});
    constexpr std::uint64_t HALF = std::uint64_t{1} << 63;
    for (const std::uint64_t version : {HALF, HALF + 1, HALF + 1024, HALF + 2048, ~std::uint64_t{0}}) {
        SCOPED_TRACE(version);
        EXPECT_EQ(ErrorOf("UpdateUserData", {{"Data", {{"Save", "lost"}}}, {"DataVersion", version}}),
                  ErrorCode::InvalidParams);
        EXPECT_EQ(ErrorOf("GetUserData", {{"Keys", {"Save"}}, {"IfChangedSince", version}}), ErrorCode::InvalidParams);
    }
    // The largest that fits, as the signed number that it is, and the range's other end.
    EXPECT_EQ(ErrorOf("UpdateUserData",
                      {{"Data", {{"Save", "lost"}}}, {"DataVersion", std::numeric_limits<std::int64_t>::max()}}),
              ErrorCode::DataChanged);
    EXPECT_EQ(ErrorOf("GetUserData", {{"Keys", {"Save"}}, {"IfChangedSince", -1}}), ErrorCode::InvalidParams);
    EXPECT_EQ(Ask("GetUserData", {{"Keys", {"Save"}}, {"IfChangedSince", 0}})["Data"]["Save"]["Value"], "kept");
}

TEST_F(Bounds, ASocialLoginHandsOutOneDeviceIdHoweverOftenItAsksAndItsLoginsFewOfThem) {
    LogInAsAda();
    const std::int64_t before = Count("SELECT count(*) FROM devices");
    const Json first = From("GetAccountInfo", {});
    for (int again = 0; again < 20; ++again)
        EXPECT_EQ(From("GetAccountInfo", {}), first);
    EXPECT_EQ(Count("SELECT count(*) FROM devices"), before + 1);
    const std::string deviceId = first["Result"]["AccountInfo"]["CustomIdInfo"]["CustomId"];
    const std::string owner = PlayerId;
    EXPECT_EQ(LogIn(deviceId)["PlayFabId"], owner);

    // New logins of the name, each asking for a device id, as a client that makes them without end would.
    int handedOut = 1;
    for (int login = 0; login < 20 && LogInSocially().contains("Result"); ++login) {
        const Json reply = From("GetAccountInfo", {});
        if (!reply.contains("Result")) {
            EXPECT_EQ(CodeOf(reply), static_cast<int>(ErrorCode::TooManyTries)) << reply;
            break;
        }
        ++handedOut;
    }
    EXPECT_EQ(handedOut, DEVICE_IDS.PlayerBurst);
    EXPECT_EQ(Count("SELECT count(*) FROM devices"), before + DEVICE_IDS.PlayerBurst);
    // Once the account has waited, it is given one more.
    Now += DEVICE_IDS.PlayerRefill;
    EXPECT_TRUE(From("GetAccountInfo", {})["Result"]["AccountInfo"].contains("CustomIdInfo"));
}

TEST_F(Bounds, OnceAForcedLinkHasMovedTheNameItsOldLoginsHandOutNoDeviceIds) {
    LogInAsAda();
    const std::string oldLogin = Ticket;
    LogIn("another player's device");
    Now += 2 * SECOND;
    Ask("LinkFacebookAccount", {{"AccessToken", SignIn("Ada")}, {"ForceLink", true}});

    Ticket = oldLogin;
    const std::int64_t before = Count("SELECT count(*) FROM devices");
    const Json info = Ask("GetAccountInfo")["AccountInfo"];
    EXPECT_FALSE(info.contains("CustomIdInfo")) << info;
    EXPECT_TRUE(info["FacebookInfo"].is_null()) << info;
    EXPECT_EQ(Count("SELECT count(*) FROM devices"), before);
}

TEST_F(Bounds, LoginsToOneAccountAreBoundedAndHoldNoOtherAccountAtItsAddress) {
    const std::int64_t before = Count("SELECT count(*) FROM tickets");
    int logins = 0;
    Json refusal;
    for (; logins < 100; ++logins) {
        const Json reply = From("LoginWithCustomID", {{"CustomId", "first device"}});
        if (!reply.contains("Result")) {
            refusal = reply["Error"];
            break;
        }
    }
    // The first login of the fixture came without an address.
    EXPECT_EQ(logins, LOGINS.PlayerBurst);
    EXPECT_EQ(refusal["Code"], ErrorCode::TooManyTries) << refusal;
    EXPECT_FALSE(refusal.contains("IsBusy")) << refusal;
    EXPECT_EQ(Count("SELECT count(*) FROM tickets"), before + LOGINS.PlayerBurst);
    // Another player at that address is not held by it, and the player itself again once it has waited.
    EXPECT_TRUE(From("LoginWithCustomID", {{"CustomId", "second device"}, {"CreateAccount", true}}).contains("Result"));
    Now += LOGINS.PlayerRefill;
    EXPECT_TRUE(From("LoginWithCustomID", {{"CustomId", "first device"}}).contains("Result"));
}

TEST_F(Bounds, PaymentsWithoutEndAreBoundedAndARefusalIsNotKeptForTheCallsCopy) {
    const auto redeem = [&](int payment) {
        Json request =
            Request("RedeemPurchase", {{"ItemId", "iap_hc_1"}, {"TransactionId", fmt::format("{}", payment)}});
        request["Id"] = fmt::format("payment {}", payment);
        return request;
    };
    const Json first = Send(redeem(0), ADDRESS);
    int payment = 1;
    Json refusal;
    for (; payment < 200; ++payment) {
        const Json reply = Send(redeem(payment), ADDRESS);
        if (!reply.contains("Result")) {
            refusal = reply;
            break;
        }
    }
    EXPECT_EQ(payment, LASTING_ROWS.PlayerBurst);
    EXPECT_EQ(CodeOf(refusal), static_cast<int>(ErrorCode::TooManyTries)) << refusal;
    EXPECT_EQ(Count("SELECT count(*) FROM purchases"), LASTING_ROWS.PlayerBurst);
    // A copy of a payment that went through is answered as before, and the refused one goes through once the account
    // has waited as it was told.
    EXPECT_EQ(Send(redeem(0), ADDRESS), first);
    Now += refusal["Error"]["RetryAfterSeconds"].get<Millis>() * SECOND;
    EXPECT_FALSE(Send(redeem(payment), ADDRESS)["Result"]["AlreadyRedeemed"].get<bool>());
}

TEST_F(Bounds, ANameKeepsItsNewestSignInTokensAlone) {
    std::vector<std::string> tokens;
    for (int signIn = 0; signIn < 17; ++signIn, Now += 2 * SECOND)
        tokens.push_back(SignIn("Ada"));
    EXPECT_EQ(Count("SELECT count(*) FROM sign_in_tokens"), 16);
    EXPECT_EQ(ErrorOf("LinkFacebookAccount", {{"AccessToken", tokens.front()}}), ErrorCode::InvalidSignInToken);
    EXPECT_EQ(ErrorOf("LinkFacebookAccount", {{"AccessToken", tokens[1]}}), std::nullopt);
}

TEST_F(Bounds, NoOneAccountOrAddressHoldsMoreThanItsShareOfTheLargeCalls) {
    Ask("UpdateUserData", {{"Data", {{"Save", "large"}}}});
    const std::string reader = Ticket;
    const auto readOf = [&](const std::string& ticket) {
        Json read = Request("GetUserData", {{"Keys", {"Save"}}});
        read["Ticket"] = ticket;
        return read;
    };
    std::vector<std::string> others;
    for (int other = 0; other < 3; ++other) {
        LogIn(fmt::format("other device {}", other));
        others.push_back(Ticket);
    }

    // The reader's first two calls and a neighbour's at its address are held once they have their places.
    std::mutex mutex;
    std::condition_variable changed;
    int held = 0;
    bool isHolding = true;
    WhileTelling = [&] {
        std::unique_lock lock(mutex);
        if (isHolding && held < LargeCalls::ACCOUNT_SHARE + 1) {
            ++held;
            changed.notify_all();
            changed.wait(lock, [&] { return !isHolding; });
        }
    };
    std::vector<std::jthread> large;
    const auto hold = [&](const std::string& ticket) {
        const int before = held;
        large.emplace_back([&, read = readOf(ticket)] { Send(read, ADDRESS); });
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return held == before + 1; });
    };
    for (int call = 0; call < LargeCalls::ACCOUNT_SHARE; ++call)
        hold(reader);
    hold(others[0]);

    const Json fromAnotherAddress = Send(readOf(reader), ELSEWHERE);
    const Json fromTheSameAddress = Send(readOf(others[1]), ADDRESS);
    const Json elsewhere = Send(readOf(others[2]), ELSEWHERE);
    {
        const std::scoped_lock lock(mutex);
        isHolding = false;
    }
    changed.notify_all();
    large.clear();
    for (const Json& refused : {fromAnotherAddress, fromTheSameAddress}) {
        EXPECT_EQ(CodeOf(refused), static_cast<int>(ErrorCode::TooManyTries)) << refused;
        EXPECT_EQ(refused.value(Json::json_pointer("/Error/IsBusy"), false), true) << refused;
    }
    EXPECT_TRUE(elsewhere.contains("Result")) << elsewhere;
}

} // namespace
} // namespace vantrel::server
