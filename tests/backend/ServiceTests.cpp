/*
 * Checks how the account service logs in, retries, keeps player tags, judges the minimum version
 * and stores title data. A test disturbs the network, calls the service and lets time run, then
 * reads the result from events, from whether requests are allowed, and from the number of calls
 * sent. Starting a device comes before subscribing to its service, and tests that start one fetch
 * the service anew through Services().
 */
#include "backend/PlayFabTitleDataStore.h"
#include "backend/commands/StorageCommands.h"
#include "backend/service/PlayFabConfigModule.h"
#include "data/title/PlayFabTitleRepository.h"
#include "engine/core/Files.h"
#include "support/game/BackendTest.h"

namespace vantrel {
namespace {

using Service = BackendTest;
using PlayFabHelper::PlayFabTagCheck;

TEST_F(Service, ADeviceKeepsItsAccountAndNeverLogsItsLoginId) {
    const std::string otherPlayer = PlayFabDataStore::PlayFabId();
    const TemporaryFolder folder;
    StartDevice(folder.Path());
    LogIn();
    const std::string player = PlayFabDataStore::PlayFabId();
    EXPECT_NE(player, otherPlayer);
    EXPECT_TRUE(Services().PlayFab->CheckAllowRequest());

    // The second start uses the same folder, which is all that the two runs share on disk, so the
    // account must be found there.
    StartDevice(folder.Path());
    LogIn();
    EXPECT_EQ(PlayFabDataStore::PlayFabId(), player);
    EXPECT_TRUE(WasLogged(player));
    // The player id above was found in the log, which shows that the search works. Here the first
    // 36 characters are looked for, the length of a GUID in its usual text form.
    EXPECT_FALSE(WasLogged(PlayFabDataStore::PlayerLoginGuid().substr(0, 36)));
    // The folder is a local and is removed when the test returns, so the application that uses it
    // has to end first.
    EndApplication();
}

TEST_F(Service, EveryBeginEndsInOneReadyEvent) {
    // Each disturbance is paired with whether the player is logged in afterwards. Losing the tags
    // does not undo a login, while losing the login itself does.
    const std::pair<Action, bool> cases[] = {
        {[] {}, true},
        {[] { SetNetwork(NetworkCondition::Off); }, false},
        {[&] { Network.Drop("LoginWithCustomID"); }, false},
        {[&] { Network.Fail("LoginWithCustomID"); }, false},
        {[&] { Network.Drop("GetPlayerTags"); }, true},
        {[&] { Network.Fail("GetPlayerTags"); }, true},
    };
    for (const auto& [disturb, isLoggedIn] : cases) {
        // Lifts the fault that the previous case put on a call, which would otherwise add to the
        // next one.
        Network.Heal();
        StartDevice();
        disturb();
        int readyCount = 0;
        Services().PlayFab->OnPlayFabManagerReadyEvent.Add(this, [&] { ++readyCount; });
        for (int begin = 1; begin <= 2; ++begin) {
            Services().PlayFab->Begin();
            RunFor(17);
            EXPECT_EQ(readyCount, begin);
        }
        EXPECT_EQ(Services().PlayFab->CheckAllowRequest(), isLoggedIn);
    }
}

TEST_F(Service, ALostNetworkIsNoticedWithinAMinute) {
    SetNetwork(NetworkCondition::Off);
    // The service still gives its last known answer just after the loss; the check at 60 s
    // corrects it.
    EXPECT_TRUE(Services().PlayFab->AllowRequest());
    RunFor(61);
    EXPECT_FALSE(Services().PlayFab->AllowRequest());
}

TEST_F(Service, AFailedLoginIsTriedAgainOnceAMinuteAndNeverTwiceAtOnce) {
    StartDevice();
    Network.ForgetSent();
    int lateLogins = 0;
    Services().PlayFab->OnPlayFabLateLoginEvent.Add(this, [&] { ++lateLogins; });
    const auto logins = [&] { return Network.Sent("LoginWithCustomID").size(); };

    // The start's own login still waits for its last answer when the first check comes, at 60 s.
    SetNetwork(NetworkCondition::Off);
    // Begin comes at 48 s, so its three unanswered sends are still under way at the 60 s check,
    // and 68 s is reached with no fourth send.
    RunFor(48);
    SetNetwork(NetworkCondition::On);
    Network.Drop("LoginWithCustomID");
    Services().PlayFab->Begin();
    RunFor(20);
    EXPECT_EQ(logins(), 3U);
    EXPECT_FALSE(PlayFabDataStore::Instance().LoggedIn);

    // Without a network a check tries nothing.
    SetNetwork(NetworkCondition::Off);
    RunFor(60);
    EXPECT_EQ(logins(), 3U);

    Network.Heal();
    SetNetwork(NetworkCondition::On);
    // This stretch runs from 128 s to 188 s and so holds one check, at 180 s, which makes the
    // fourth login. It raises the late login event and fetches the tags that the start could not.
    RunFor(60);
    EXPECT_EQ(logins(), 4U);
    EXPECT_EQ(lateLogins, 1);
    EXPECT_TRUE(Services().PlayFab->CheckAllowRequest());
    EXPECT_TRUE(Network.Calls().contains("GetPlayerTags"));

    RunFor(120);
    EXPECT_EQ(logins(), 4U);
    EXPECT_EQ(lateLogins, 1);
}

TEST_F(Service, TagsAreAddedOnceAndRemoved) {
    for (int i = 0; i < 2; ++i) {
        Services().PlayFab->AddPlayerTags(PlayFabPlayerTag::RAVariant_1);
        RunFrames(1);
    }
    // The second call finds the tag already added and sends nothing, even though it comes a frame
    // later.
    EXPECT_EQ(Network.Sent("request_AddPlayerTag").size(), 1U);
    LogIn();
    EXPECT_TRUE(PlayFabTagCheck(PlayFabPlayerTag::RAVariant_1));

    Services().PlayFab->RemovePlayerTags(PlayFabPlayerTag::RAVariant_1);
    RunFrames(1);
    EXPECT_FALSE(PlayFabTagCheck(PlayFabPlayerTag::RAVariant_1));
}

TEST(Versions, AreComparedNumberByNumber) {
    // Parts are compared as numbers, so 1.9.9 is older than 1.10.0 although it sorts after it as
    // text. A missing part counts as zero, which makes 1.2 equal to 1.2.0. An empty or unreadable
    // minimum makes no version older.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1.4.0", "1.5.0", true},  {"1.5.0", "1.5.0", false}, {"2.0.0", "1.10.0", false},
        {"1.9.9", "1.10.0", true}, {"2.0", "1.9.9", false},   {"1.2", "1.2.0", false},
        {"1.2", "1.2.1", true},    {"1.0.0", "", false},      {"1.0.0", "soon", false},
    };
    for (const auto& [version, minimum, isOlder] : cases)
        EXPECT_EQ(PlayFabConfigModule::IsOlderVersion(version, minimum), isOlder) << version << " " << minimum;
}

TEST_F(Service, OnlyAHigherMinimumForcesAnUpdate) {
    constexpr std::string_view CONFIG = "request_PlayFabUserConfigData_Get_v3";
    std::string outcomes;
    PlayFabService& service = *Services().PlayFab;
    service.OnPlayFabConfigGetSuccessEvent.Add(this, [&] { outcomes += "play "; });
    service.OnPlayFabConfigGetFailedEvent.Add(
        this, [&](const PlayFabConfigGetFailedEventArgs& args) { outcomes += ToString(args.Reason); });
    const auto check = [&] {
        service.GetPlayFabConfig();
        RunFor(17);
    };

    // A config without data, a normal one and a lost one all let the player go on; just the
    // minimum of 99.0 stops the game.
    Network.ReplyWithData(CONFIG, "null");
    check();
    Network.Heal();
    check();
    Network.Drop(CONFIG);
    check();
    Network.ReplyWithData(CONFIG, R"({"MinApiVersion_Android": "99.0"})");
    check();
    EXPECT_EQ(outcomes, "play play play ForceUpdate");
}

TEST_F(Service, AMissingOrBadTitleKeyKeepsItsPreviousValue) {
    PFCommand_TitleDataGet command;
    std::map<std::string, std::string> data;
    command.OnRequestSuccessEvent.Add(
        this, [&](const PFCommand_TitleDataGet::SuccessEventArgs& args) { data = args.Result.Data.value(); });
    command.Request();
    ASSERT_TRUE(Await(command));
    PlayFabTitleDataStore::Instance().Save(data);
    EXPECT_THAT(PlayFabTitleDataStore::Instance().SkippedKeys, testing::IsEmpty());

    StartDevice();
    // Taken before the damaged data is saved. The untouched keys carry the values that the title
    // already has, so the valid new multiplier must be the one difference, and the missing,
    // non-numeric and torn entries must leave no trace.
    Json expected = ToJson(Repositories().PlayFabTitle->DboCollection().Title);
    data.erase("InfoBox_Title");
    data["AdCampaign_Duration"] = "soon";
    data["Reward_Config"] = "{";
    data["AdCampaign_Multiplier"] = "2.5";
    PlayFabTitleDataStore::Instance().Save(data);
    LoadData();

    expected.Set("AdCampaign_Multiplier", 2.5);
    EXPECT_EQ(ToJson(Repositories().PlayFabTitle->DboCollection().Title).Dump(), expected.Dump());
    EXPECT_TRUE(WasLogged("The title key AdCampaign_Duration keeps its previous value"));
}

} // namespace
} // namespace vantrel
