#include "engine/core/Json.h"
#include "engine/prefs/Preferences.h"
#include "platform/backend/BackendError.h"
#include "platform/backend/BackendTransport.h"
#include "server/Server.h"
#include "support/SmallDisk.h"
#include "support/engine/EngineTest.h"

namespace vantrel {
namespace {

/// The game's backend in a folder of its own on a small disk, while the preferences save elsewhere.
class EmbeddedBackend : public EngineTest {
protected:
    void SetUp() override {
        if (!Small.IsMounted)
            GTEST_SKIP() << "only root can make a small disk";
    }

    // The game saves its preferences' spare as it ends, which must be before the small disk goes.
    void TearDown() override { EndApplication(); }

    Json Call(const std::string& name, Json body) {
        const Json request = Json::Object(
            {{"Call", name}, {"Id", std::to_string(++_calls)}, {"Ticket", _ticket}, {"Body", std::move(body)}});
        Json reply = Json::Parse(Backend->Handle(request.Dump()));
        RunFrames(1);
        return reply;
    }

    void LogIn() {
        const Json result =
            Call("LoginWithCustomID", Json::Object({{"CustomId", "device"}, {"CreateAccount", true}}))["Result"];
        _ticket = result["SessionTicket"].AsString();
        Account = result["PlayFabId"].AsString();
    }

    Json Pay() {
        return Call("RedeemPurchase",
                    Json::Object({{"ItemId", "iap_hc_1"}, {"TransactionId", "payment " + std::to_string(_calls)}}));
    }

    static bool IsWarned() { return App().Scene().Find("SaveWarning") != nullptr; }

    SmallDisk Small{8};
    std::shared_ptr<server::Server> Backend;
    std::string Account;

private:
    std::string _ticket;
    int _calls = 0;
};

TEST_F(EmbeddedBackend, ABackendWithoutRoomIsShownUntilItSavesAgainAndItsRefusalSaysWhy) {
    Backend = OpenEmbeddedBackend(Small.Folder.string());
    const auto transport = MakeEmbeddedTransport(Backend, TransportMode::Lockstep);
    LogIn();
    Small.Fill();
    Json refusal;
    for (int call = 0; call < 50 && !IsWarned(); ++call)
        refusal = Pay();
    ASSERT_TRUE(IsWarned());
    EXPECT_EQ(refusal["Error"]["Message"].AsString(), NO_ROOM_MESSAGE);

    Small.MakeRoom();
    EXPECT_TRUE(Pay()["Result"].IsObject());
    EXPECT_FALSE(IsWarned());
}

TEST_F(EmbeddedBackend, TheBannerGoesWithinSecondsOfThereBeingRoomEvenWhileNothingWrites) {
    Backend = OpenEmbeddedBackend(Small.Folder.string());
    const auto transport = MakeEmbeddedTransport(Backend, TransportMode::Lockstep);
    LogIn();
    Small.Fill();
    for (int call = 0; call < 50 && !IsWarned(); ++call)
        Pay();
    ASSERT_TRUE(IsWarned());
    RunFor(5);
    EXPECT_TRUE(IsWarned());

    Small.MakeRoom();
    RunFor(5);
    EXPECT_FALSE(IsWarned());
}

TEST_F(EmbeddedBackend, PreferencesThatFailToSaveLoseTheirBannerWithinSecondsOfThereBeingRoom) {
    StartApplication((Small.Folder / "data").string());
    Small.Fill();
    // The frames of the virtual clock take no time, so each waits for the writer to finish what it asked of it.
    for (int frame = 0; frame < 600 && !IsWarned(); ++frame) {
        Prefs().SetString("document", std::string(100'000, static_cast<char>('a' + frame % 26)));
        Prefs().Flush();
        RunFrames(1);
    }
    ASSERT_TRUE(IsWarned());

    Small.MakeRoom();
    RunFor(5);
    Prefs().Flush();
    RunFrames(1);
    EXPECT_FALSE(IsWarned());
}

TEST_F(EmbeddedBackend, AStartOnAFullDiskSaysSoAndAdvisesNothingThatWouldLoseTheGems) {
    Backend = OpenEmbeddedBackend(Small.Folder.string());
    LogIn();
    Backend.reset();
    Small.Fill();
    // As a new device, and as the device that remembers the account, which the game looks for first.
    for (const std::string& remembered : {std::string(), Account}) {
        try {
            Backend = OpenEmbeddedBackend(Small.Folder.string(), remembered);
            ADD_FAILURE() << "the backend opened its database on a full disk";
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), testing::ContainsRegex("the disk is full \\([0-9.]+ MiB free\\)"));
            EXPECT_THAT(error.what(), testing::Not(testing::HasSubstr("move the whole data folder away")));
        }
    }
    Small.MakeRoom();
    Backend = OpenEmbeddedBackend(Small.Folder.string(), Account);
}

} // namespace
} // namespace vantrel
