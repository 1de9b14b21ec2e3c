/*
 * Starts the game under good, bad and missing networks and checks what the player sees, what the
 * device keeps and what is sent. A test sets the network's behaviour before a boot or restart,
 * then waits for a scene, a popup or a span of time. A rule set on Network holds over later starts
 * until Heal or a newer rule for the same call. Tests that listen to the start itself boot and run
 * at most one frame before adding their handlers, so that the steps they watch are still to come.
 */
#include "data/booster/BoosterConfigRepository.h"
#include "data/booster/BoosterRepository.h"
#include "data/player/CurrencyRepository.h"
#include "economy/boosters/BoosterHelper.h"
#include "engine/input/Device.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "monetization/store/StoreManager.h"
#include "platform/backend/BackendError.h"
#include "services/abtesting/ABTestingService.h"
#include "shell/AppConfig.h"
#include "shell/IntroDataStore.h"
#include "shell/scenes/SceneName.h"
#include "shell/startup/InitializerManager.h"
#include "support/game/GameTest.h"
#include "support/game/SentAnalytics.h"
#include "ui/PopupManager.h"

namespace vantrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class StartUpTest : public GameTest {
protected:
    bool Reaches(std::string_view scene) {
        // Gives false if the scene does not come in time, so callers assert the result before they
        // go on.
        return RunUntil([&] { return App().Scene().Name() == scene; });
    }

    bool Shows(std::string_view node) {
        return RunUntil([&] { return App().Scene().Find(node) != nullptr; });
    }

    static std::string TextOf(std::string_view node) { return Find(node).GetComponent<Text>()->PlainText(); }
    static int Gems() { return Repositories().Currency->DboCollection().HardCurrencyDbo->Value; }

    /// Starts offline with ten minutes of an ad campaign that only the device knows of.
    void StartWithADeviceAdCampaign() {
        // With no network the campaign starts without the backend hearing of it. The network comes
        // back only afterwards, so the next restart is the first that can hand it over.
        SetNetwork(NetworkCondition::Off);
        StartGame({.Prepare = [] {
            BoosterConfigDbo campaign;
            campaign.Category = BoosterCategory::AdCampaign;
            campaign.Type = BoosterType::Cash_Multiplier;
            campaign.MultiplierValue = "2";
            campaign.Duration = 10;
            Repositories().Booster->CreateOrUpdateBoosterGroupDbo(campaign);
            Repositories().Booster->GetBoosterGroupDbo(BoosterCategory::AdCampaign)->Update();
        }});
        SetNetwork(NetworkCondition::On);
    }
};

TEST_F(StartUpTest, AFirstStartFillsTheBarAndPlaysTheIntroOnce) {
    Boot();
    // One frame makes the manager that the handler below is added to. A later frame could miss the
    // first steps.
    RunFrames(1);
    std::vector<int> progress;
    InitializerManager::Instance().OnInitializerReadyEvent.Add(
        this, [&](const InitializerInfo& info) { progress.push_back(info.ProcessValue); });
    ASSERT_TRUE(RunUntil([&] { return !progress.empty() && progress.back() == 100; }));
    // The log, the tracking and the settings (5, 10 and 15) end as the manager is made, before anyone can listen.
    EXPECT_THAT(progress, ElementsAre(20, 25, 30, 35, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95, 97, 99, 100));

    RunFor(0.3);
    EXPECT_EQ(TextOf("TxtLoadingProcess"), "100%");
    Tap("BtnPlayFabId");
    RunFor(0.2);
    EXPECT_EQ(Device::Instance().Clipboard(), PlayFabDataStore::PlayFabId());

    ASSERT_TRUE(Reaches(SceneName::INTRO));
    RunToMainScreen();
    EXPECT_TRUE(Prefs().GetBool("_intro_is_completed"));

    const DateTime quit = Clock.UtcNow();
    RestartGame();
    // The intro has been completed, so the second start goes past it, and that is what keeps it
    // this short.
    EXPECT_LT((Clock.UtcNow() - quit).TotalSeconds(), 1.8);
}

TEST_F(StartUpTest, TheIntroCanBeReplayedAndSkipped) {
    StartGame();
    IntroDataStore::SetIsReplay(true);
    App().Quit();
    Boot();
    ASSERT_TRUE(Reaches(SceneName::INTRO));
    RunFor(2);
    Tap("BtnSkip");
    RunFor(0.3);

    EXPECT_EQ(App().Scene().Name(), SceneName::MAIN);
    // A skip does not count as completing the intro, but the time it had played is stored: the two
    // seconds above and a little for the tap.
    EXPECT_FALSE(Prefs().GetBool("_intro_is_completed"));
    EXPECT_NEAR(Prefs().GetFloat("_intro_elapsed_time"), 2.1, 0.3);
}

TEST_F(StartUpTest, ABadNetworkDoesNotKeepThePlayerOut) {
    SetNetwork(NetworkCondition::Off);
    StartGame({.Gems = 40});
    // The start has to reach the game although no login succeeded.
    EXPECT_FALSE(PlayFabDataStore::Instance().LoggedIn);

    SetNetwork(NetworkCondition::Flaky);
    RestartGame();
    EXPECT_EQ(Gems(), 40);
}

TEST_F(StartUpTest, StepsThatGetNoUsableAnswerKeepWhatTheDeviceHas) {
    StartGame({.Gems = 40});
    // A dropped call gets no reply at all, while a failed one is answered with an error. The start
    // has to get past both.
    Network.Drop("GetUserInventory");
    Network.Fail("GetTitleData");
    Network.Fail("request_GetBoostersConfig");
    Network.Fail("request_GetAdConfig");
    Network.Fail("UpdateUserData");
    RestartGame();
    EXPECT_TRUE(WasLogged("InventoryInitializer.OnGetUserInventoryFail"));
    EXPECT_EQ(Gems(), 40);

    // A reply that leaves the currency out says nothing about it, so the 40 gems stay. The reply
    // further down says 0 outright, and the device takes it.
    Network.Reply("GetUserInventory", R"({"VirtualCurrency": {}, "Inventory": []})");
    RestartGame();
    EXPECT_EQ(Gems(), 40);

    Network.Reply("GetUserInventory", R"({"VirtualCurrency": {"HC": 0}, "Inventory": []})");
    RestartGame();
    EXPECT_EQ(Gems(), 0);
}

TEST_F(StartUpTest, AStartWithoutTheBackendCatchesUpOnTheNextLogin) {
    SetNetwork(NetworkCondition::Off);
    // The device has yet to learn of the gems that the backend gives a new player.
    StartGame({.Gems = 40, .Prepare = [] { Repositories().Currency->DboCollection().HardCurrencyDbo->Value = 0; }});
    // The store could not get ready offline. It has to recover below without another start.
    EXPECT_EQ(Managers().Store->State(), StoreManagerState::Failed);

    SetNetwork(NetworkCondition::On);
    // Leaves a little over a minute for the game to log in again by itself.
    RunFor(62);
    EXPECT_TRUE(Services().PlayFab->CheckAllowRequest());
    EXPECT_EQ(Gems(), 40);
    EXPECT_EQ(TextOf("TxtHardCurrency"), "40");
    EXPECT_EQ(Managers().Store->State(), StoreManagerState::Ready);
    // What the backend settles at a start waits for the next one.
    EXPECT_TRUE(Network.Sent("request_Reward_PastProgressGive_v3").empty());

    // Only a start sends the request for past progress, so it is first seen now, and once.
    RestartGame();
    EXPECT_EQ(Gems(), 40);
    EXPECT_EQ(Network.Sent("request_Reward_PastProgressGive_v3").size(), 1U);
}

TEST_F(StartUpTest, ALoginThatTheBackendIsTooBusyForIsTriedAgainWhenItAsksAndThePlayerIsToldSo) {
    StartGame();
    // As a server refuses a new device behind an address that has made too many new accounts lately.
    Network.Busy("LoginWithCustomID", 4, "Too many new accounts from this address: try again in 4 s");
    RestartGame();
    EXPECT_FALSE(Services().PlayFab->CheckAllowRequest());
    // The popup is opened by hand, since its text is what is checked: it has to name the busy
    // server as the cause and not the connection.
    PopupManager::ShowModal(PopupName::NoInternetPopup);
    RunFor(0.6);
    EXPECT_EQ(TextOf("NoInternetPopup/TxtTitle"), BUSY_TITLE);
    EXPECT_THAT(TextOf("NoInternetPopup/TxtInfo"),
                HasSubstr("The server is busy. The game tries to connect again in "));
    EXPECT_EQ(Find("NoInternetPopup/ImgCause").GetComponent<Image>()->Sprite().Name(), "Icon_Warning");
    // The backend asked for 4 seconds, so a run of 5 has to hold at least one more login.
    const std::size_t logins = Network.Sent("LoginWithCustomID").size();
    RunFor(5);
    EXPECT_GT(Network.Sent("LoginWithCustomID").size(), logins) << "tried again as it was asked, and refused again";

    Network.Heal();
    RunFor(5);
    EXPECT_TRUE(Services().PlayFab->CheckAllowRequest());
    EXPECT_EQ(Managers().Store->State(), StoreManagerState::Ready);
    PopupManager::ShowModal(PopupName::NoInternetPopup);
    RunFor(0.6);
    // After a login that worked, the same popup is back to its usual title, so the busy answer no
    // longer counts.
    EXPECT_EQ(TextOf("NoInternetPopup/TxtTitle"), "NO CONNECTION");
}

TEST_F(StartUpTest, ASlowStartIsReportedOnceWithTheTimeOfEachStep) {
    // The inventory step now has to wait until its time-out, which makes the start slow enough to
    // be reported.
    Network.Drop("GetUserInventory");
    Boot();
    RunFrames(1);
    const SentAnalytics sent;
    ASSERT_TRUE(Reaches(SceneName::INTRO));

    std::vector<std::string> names = sent.Names(AnalyticsSink::Firebase);
    std::erase_if(names, [](const std::string& name) { return !name.starts_with("Loading"); });
    EXPECT_THAT(names, ElementsAre("LoadingScreenShown", "LoadingStart", "LoadingTimeExceed", "LoadingComplete"));
    // The pattern accepts 14000 to 15999 for the inventory step, which is the one held up.
    EXPECT_THAT(sent.Lines(AnalyticsSink::Firebase),
                testing::Contains(testing::ContainsRegex("InventoryInitializer.:1[45][0-9]{3}")));

    // The time of each step that the report knows, in the chain's order, and no other.
    std::vector<std::string> parameters;
    for (const auto& [name, value] : sent.Last("LoadingComplete").Parameters.AsObject())
        parameters.push_back(name);
    // The last two parameters are not step times and are cut off. At least two must be there, or
    // the unsigned size would wrap round.
    parameters.resize(parameters.size() - 2);
    EXPECT_THAT(parameters, ElementsAre("elapsed_time", "PlayFabConfigInitializer", "ConfigRepositoryInitializer",
                                        "PlayFabTitleDataInitializer", "RepositoryInitializer", "ConfigInitializer",
                                        "OfferInitializer", "BoosterInitializer", "CloudDataInitializer",
                                        "DataIntegrityInitializer", "InventoryInitializer", "InitialDataInitializer",
                                        "NotificationInitializer", "ResourceInitializer"));
}

TEST_F(StartUpTest, AnOutdatedVersionIsSentToTheStore) {
    Network.ReplyWithData("request_PlayFabUserConfigData_Get_v3", R"({"MinApiVersion_Android": "99.0.0"})");
    Boot();
    AppConfig::Instance().AppUrlStore = "https://vantrel.example/download";
    ASSERT_TRUE(Shows("ForceUpdatePopup"));
    RunFor(3);
    // Three seconds after the popup the bar still stands at 35, so the chain has stopped and does
    // not run on behind it.
    EXPECT_EQ(TextOf("TxtLoadingProcess"), "35%");

    Tap("ForceUpdatePopup/BtnOk");
    RunFor(0.2);
    EXPECT_EQ(Device::Instance().LastOpenedUrl(), AppConfig::Instance().AppUrlStore);
    EXPECT_TRUE(App().IsQuitRequested());
}

TEST_F(StartUpTest, AStepThatCannotGoOnSaysWhyAndQuits) {
    Boot();
    RunFrames(1);
    // A handler that throws makes the step fail from inside, as an error of its own would.
    Services().ABTesting->OnReadyEvent.Add(this, [] { throw Error("The tests are unreadable"); });
    ASSERT_TRUE(Shows("StopInitializingPopup"));
    EXPECT_EQ(TakeExceptions().size(), 1u);
    RunFor(3);
    // The scene has not changed after three more seconds: a failed step ends the chain.
    EXPECT_EQ(App().Scene().Name(), SceneName::INIT);
    EXPECT_EQ(TextOf("TxtMessage"), "The game cannot start.\nThe tests are unreadable");

    Tap("StopInitializingPopup/BtnOk");
    RunFor(0.2);
    EXPECT_TRUE(App().IsQuitRequested());
}

TEST_F(StartUpTest, AStepThatFailsAsTheChainBeginsIsToldAsWell) {
    Boot();
    // The login begins as the chain's manager is made, before the loading screen listens.
    App().OnConsoleLine.Add(this, [](const ConsoleLine& line) {
        // The login writes this line as it begins, so throwing here makes it fail at that point.
        // The popup then shows that an error from before the loading screen listened is not lost.
        if (line.Text.find("PlayFab TitleId") != std::string_view::npos)
            throw Error("The login cannot begin");
    });
    ASSERT_TRUE(Shows("StopInitializingPopup"));
    EXPECT_EQ(TakeExceptions().size(), 1u);
    EXPECT_EQ(TextOf("TxtMessage"), "The game cannot start.\nThe login cannot begin");
}

TEST_F(StartUpTest, AnAdCampaignThatRanOnlyOnTheDeviceIsHandedOverOnce) {
    StartWithADeviceAdCampaign();
    Network.Fail("request_GetBoostersConfig");
    // The hand-over fails on the first restart, so the campaign must stay on the device to be
    // tried again.
    Network.Fail("request_UseAdCampaignBoosterWithDuration");
    RestartGame(120);
    EXPECT_TRUE(Repositories().Booster->GetBoosterGroupDbo(BoosterCategory::AdCampaign));

    Network.Heal();
    Network.ForgetSent();
    RestartGame(120);
    // One more start after the successful hand-over must not send it again, so a single request is
    // expected.
    RestartGame();
    const std::vector<Json> sent = Network.Sent("request_UseAdCampaignBoosterWithDuration");
    ASSERT_EQ(sent.size(), 1u);
    // Two restarts of 120 seconds each leave 10 - 4 = 6 minutes of the campaign, which is 360,000
    // milliseconds.
    EXPECT_NEAR(sent[0]["Duration"].AsDouble(), 360'000, 6000);
    EXPECT_TRUE(Repositories().Booster->GetBoosterGroupDbo(BoosterCategory::AdCampaign));
}

TEST_F(StartUpTest, AFailedHandOverKeepsTheCampaignBesideWhatTheBackendRuns) {
    StartWithADeviceAdCampaign();
    // Half an hour left as the backend answers, after the restart: its reply also tells the game its clock.
    const std::int64_t end = Clock.UtcNow().AddSeconds(120).AddMinutes(30).ToUnixMilliseconds();
    Network.ReplyWithData("request_GetBoosters", fmt::format(R"({{"ActiveBoosterGroupList": [{{"Type": 3,
        "MultiplierValue": "1", "EndDate": {0}, "TimeLeft": 1800000, "TotalDuration": 1800000, "BoosterList": [
        {{"Category": 1, "Type": 3, "MultiplierValue": "1", "EndDate": {0}, "TimeLeft": 1800000,
          "TotalDuration": 1800000}}]}}], "ExpiredBoosterList": [], "InventoryBoosterList": []}})",
                                                             end));
    Network.Fail("request_UseAdCampaignBoosterWithDuration");
    RestartGame(120);

    EXPECT_TRUE(BoosterHelper::HasBooster(BoosterCategory::Booster, BoosterType::Unlimited_Mineral));
    const Shared<BoosterGroupDbo> campaign = Repositories().Booster->GetBoosterGroupDbo(BoosterCategory::AdCampaign);
    ASSERT_TRUE(campaign);
    // The backend's booster must not be mixed into the campaign's group, which keeps its single
    // entry.
    EXPECT_EQ(campaign->Boosters.size(), 1u);
    // Ten minutes less the 120 seconds of the restart leave 480 seconds.
    EXPECT_NEAR(campaign->TimeLeft, 480, 2);
    // The two groups run side by side, so they must not take the same slot.
    EXPECT_NE(campaign->SlotIndex, Repositories().Booster->GetActiveBoosterGroupDboList().at(0)->SlotIndex);
}

TEST_F(StartUpTest, WithoutTheBoostersDefinitionsTheStartGoesOnAtOnce) {
    StartGame();
    Network.Fail("request_GetBoostersConfig");
    // No reply will come to this call. A start that waited for it could not finish within the 3
    // seconds allowed below.
    Network.Drop("request_GetBoosters");
    const DateTime quit = Clock.UtcNow();
    RestartGame();
    EXPECT_LT((Clock.UtcNow() - quit).TotalSeconds(), 3);
    // Long enough for the unanswered request to time out in the running game, where the failure is
    // logged.
    RunFor(16);
    EXPECT_TRUE(WasLogged("BoosterInitializer: OnRequestFailed_GetBoosters"));
}

} // namespace
} // namespace vantrel
