/*
 * Drives sign-in, account linking and the choice between two saved games through the sheet and
 * popups, and judges the outcome by the log, the stored account type and the player's id.
 * SigningIn adds those steps to a fixture: Login uses it on BackendTest, TwoDevices on whole games
 * that take turns on one backend over HTTP. Link enters the same name and passphrase on whichever
 * device runs, so the first to link gets the name and a later one meets it as taken. WasShown
 * empties the log, which fixes the order of checks.
 */
#include "backend/cloudsave/PlayFabRestoreDataModule.h"
#include "backend/login/AppleLoginPlatform.h"
#include "backend/login/LoginService.h"
#include "data/line/WorkerRepository.h"
#include "economy/currency/CurrencyManager.h"
#include "engine/core/Files.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Text.h"
#include "engine/ui/TextField.h"
#include "platform/backend/BackendClient.h"
#include "server/Server.h"
#include "server/http/HttpListener.h"
#include "support/game/GameTest.h"
#include "ui/popups/LoginPopups.h"

#include <condition_variable>
#include <future>
#include <mutex>

namespace vantrel {
namespace {

template <class Fixture>
class SigningIn : public Fixture {
protected:
    using Fixture::ConsoleLines, Fixture::RunFor, Fixture::RunUntil, Fixture::Tap, Fixture::Type, Fixture::WasLogged;

    static LoginService& Flow() { return *Services().Login; }

    // Waits for the sheet before touching it. Type goes to the field tapped last, so taps and
    // texts must alternate. The fields are not emptied first: a caller that reuses an open sheet
    // does that itself. A failed ASSERT leaves this function but not the test that called it.
    void Enter(std::string_view name, std::string_view passphrase) {
        ASSERT_TRUE(RunUntil([] { return App().Scene().Find("InputName") != nullptr; }));
        RunFor(0.5);
        Tap("InputName");
        Type(name);
        Tap("InputPassphrase");
        Type(passphrase);
        Tap("BtnSignIn");
        RunFor(0.5);
    }

    void Link() {
        Flow().LinkFacebook();
        Enter("Ada", "open sesame");
    }

    /// Whether that popup was asked for since the last call.
    bool WasShown(std::string_view popup) {
        // The whole log goes, not just this popup's line, so another popup or message from the
        // same span has to be checked before this call.
        const bool wasShown = WasLogged(fmt::format("ShowDefault: {}", popup));
        ConsoleLines.clear();
        return wasShown;
    }
};

using Login = SigningIn<BackendTest>;

TEST_F(Login, TheLinkIsOfferedOnceAfterTheSeventhWorker) {
    EXPECT_FALSE(LoginService::AllowShowLoginPopup(false));
    OpenFactory(7);
    PlayFabDataStore::SetPlayFabLinkedAccountType("Facebook");
    EXPECT_FALSE(LoginService::AllowShowLoginPopup(false));
    // A type that is not known counts as not linked, so the popup may come up, but just once.
    PlayFabDataStore::SetPlayFabLinkedAccountType("Nonsense");
    LoginService::ShowLoginPopup(false);
    EXPECT_TRUE(WasShown("LoginPopup"));
    LoginService::ShowLoginPopup(false);
    EXPECT_FALSE(WasShown("LoginPopup"));
}

TEST_F(Login, AWrongPassphraseKeepsTheSheetUpAndClosingItFails) {
    Link();
    // The passphrase must not reach the log. This has to come before WasShown, which empties it.
    EXPECT_FALSE(WasLogged("open sesame"));
    EXPECT_TRUE(WasShown("LoginCompletedPopup"));
    EXPECT_EQ(PlayFabDataStore::PlayFabLinkedAccountType(), "Facebook");

    StartDevice();
    LogIn();
    Flow().LinkFacebook();
    Enter("Ada", "guess");
    // The wrong passphrase left the sheet open, or there would be nothing to tap here. Closing it
    // is what ends the attempt as failed.
    Tap("BtnHide");
    RunFor(0.5);
    EXPECT_TRUE(WasShown("LoginFailedPopup"));
    EXPECT_EQ(PlayFabDataStore::PlayFabLinkedAccountType(), "Custom");

    Flow().TryAgain();
    Enter("Ada", "open sesame");
    EXPECT_TRUE(WasShown("LoginChooseSidePopup"));
}

TEST_F(Login, WhileItsMistakesAreWaitedOutTheSheetSaysForHowLong) {
    Link();
    StartDevice();
    LogIn();
    // Fourteen wrong passphrases from another device, each sent as soon as the backend takes it.
    for (int mistake = 0; mistake < 14;) {
        std::optional<BackendError> error;
        App().Provided<BackendClient>().Send({
            .Name = "SignIn",
            .Body = Json::Object({{"Provider", "Facebook"}, {"Name", "Ada"}, {"Passphrase", "guess"}}),
            .Id = BackendClient::NewCallId(),
            .OnResult = [](const Json&) { ADD_FAILURE() << "A wrong passphrase was taken"; },
            .OnError = [&](const BackendError& refusal) { error = refusal; },
        });
        ASSERT_TRUE(RunUntil([&] { return error.has_value(); }));
        // A refusal for too many tries is not a mistake: the clock skips the wait it names and the
        // same try is sent again. The counter rises only where the passphrase itself was judged
        // wrong.
        if (error->Code == BackendErrorCode::TooManyTries) {
            Clock.Advance(error->RetryAfterSeconds);
        } else {
            EXPECT_EQ(error->Code, BackendErrorCode::InvalidNameOrPassphrase) << error->Message;
            ++mistake;
        }
    }

    Flow().LinkFacebook();
    Enter("Ada", "open sesame");
    EXPECT_EQ(Find("SignInSheet/Status").GetComponent<Text>()->Value(),
              "Too many tries for that name.\nTry again in 5 min.");
    Clock.Advance(5 * 60);
    Tap("BtnSignIn");
    RunFor(0.5);
    EXPECT_TRUE(WasShown("LoginChooseSidePopup"));
}

TEST_F(Login, ABackendTooBusyForTheSignInIsAskedAgainByTheSheetItself) {
    // A backend on disk, whose sign-ins hash beside its commits, with every hash held as it begins.
    const TemporaryFolder folder;
    // These three hold the hashing threads: the callback waits on the condition until isReleased
    // is set under the mutex. Hashes that begin later find the flag set and pass straight through.
    std::mutex mutex;
    std::condition_variable changed;
    bool isReleased = false;
    Server = std::make_shared<server::Server>(server::ServerOptions{
        .ConfigFile = App().AssetPath("backend.json"),
        .DataFolder = folder.Path(),
        .WhileHashing =
            [&] {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return isReleased; });
            },
    });
    StartDevice();
    LogIn();

    // New names from other devices, until they hold every place and one more is turned away.
    std::vector<std::future<std::string>> crowd;
    // Opens the gate when the test ends, also when an ASSERT leaves early. The futures of
    // std::async wait for their threads as they are destroyed, so this is declared after crowd: it
    // is destroyed first, and the threads can finish. In the other order the test would hang.
    // Running Now twice does no harm.
    struct Release {
        std::function<void()> Now;
        ~Release() { Now(); }
    } const release{[&] {
        const std::scoped_lock lock(mutex);
        isReleased = true;
        changed.notify_all();
    }};
    bool isFull = false;
    for (int i = 0; i < 40 && !isFull; ++i) {
        const Json body =
            Json::Object({{"Provider", "Facebook"}, {"Name", fmt::format("Crowd {}", i)}, {"Passphrase", "x"}});
        const std::string request = Json::Object({{"Call", "SignIn"}, {"Body", body}}).Dump();
        crowd.push_back(std::async(std::launch::async, [this, request] { return Server->Handle(request); }));
        // A sign-in that got a place is held and can't be ready within these 100 ms of real time,
        // while one that is turned away returns at once. If there were 4 places, the fifth future
        // would be ready and end the loop.
        isFull = crowd.back().wait_for(std::chrono::milliseconds(100)) == std::future_status::ready;
    }
    ASSERT_TRUE(isFull);
    // Calling get leaves this last future without a state, which is why the loop at the end asks
    // valid before it waits.
    EXPECT_THAT(crowd.back().get(), testing::HasSubstr(R"("IsBusy":true)"));

    const auto status = [this] { return Find("SignInSheet/Status").GetComponent<Text>()->Value(); };
    Flow().LinkFacebook();
    Enter("Ada", "open sesame");
    EXPECT_EQ(status(), "The server is busy.\nTrying again in 1 s...");
    // It tries again by itself for a minute, and then leaves that to the player.
    RunFor(58);
    EXPECT_EQ(status(), "The server is busy.\nTrying again in 1 s...");
    // 58 seconds were still within the minute of retries; with these 5 more it is past, and the
    // sheet stops.
    RunFor(5);
    EXPECT_EQ(status(), "The server is busy.\nPlease try again later.");
    Tap("BtnSignIn");
    RunFor(0.5);
    EXPECT_EQ(status(), "The server is busy.\nTrying again in 1 s...");
    // Once the others are through, its next try takes a place.
    release.Now();
    for (std::future<std::string>& signIn : crowd)
        if (signIn.valid())
            signIn.wait();
    EXPECT_TRUE(RunUntil([&] { return WasShown("LoginCompletedPopup"); }, 5));
}

TEST_F(Login, TheSheetSaysWhyTheBackendRefusesAName) {
    Flow().LinkFacebook();
    // Neither is a blank or a control character on the device.
    for (const auto& [name, why] : {std::pair("\u3000", "A name can't be blank"),
                                    std::pair("Ada\u0085", "A name can't hold a control character")}) {
        // The sheet stays open after a refusal and keeps its text, so both fields are emptied
        // before the next name.
        for (const char* field : {"SignInSheet/InputName", "SignInSheet/InputPassphrase"})
            Find(field).GetComponent<TextField>()->SetText("");
        Enter(name, "open sesame");
        EXPECT_EQ(Find("SignInSheet/Status").GetComponent<Text>()->Value(), why);
    }
    for (const char* field : {"SignInSheet/InputName", "SignInSheet/InputPassphrase"})
        Find(field).GetComponent<TextField>()->SetText("");
    Enter("Ada", "open sesame");
    EXPECT_TRUE(WasShown("LoginCompletedPopup"));
}

TEST_F(Login, TheApplePlatformIsAbsentButWorks) {
    Flow().LinkApple();
    EXPECT_TRUE(WasShown("LoginFailedPopup"));

    const std::string player = PlayFabDataStore::PlayFabId();
    AppleLoginPlatform apple;
    apple.Build();
    apple.Begin();
    // The three handlers chain the steps: linking before a login is refused, which starts the
    // login; its success links again; and that success logs in to the player's account.
    apple.OnLoginPlatformLinkUnlinkAccountNotAllowed.Add(&apple, &LoginPlatform::Login);
    apple.OnLoginPlatformLoginSuccess.Add(&apple, &LoginPlatform::LinkAccount);
    apple.OnLoginPlatformLinkAccountSuccess.Add(&apple, &LoginPlatform::PlayFabLogin);
    // The id is emptied so that finding it again at the end proves that the last step of the chain
    // ran.
    PlayFabDataStore::SetPlayFabId("");
    apple.LinkAccount();
    Enter("Ada", "open sesame");
    RunFor(2);
    EXPECT_EQ(PlayFabDataStore::PlayFabId(), player);
}

/// Two whole games, each with its data folder, on one served backend. The first has linked its account; the second,
/// running, has been asked to choose between the two.
class TwoDevices : public SigningIn<GameTest> {
protected:
    // The levels tell the two games apart, and both differ from the 1 that ExpectDevice writes.
    static constexpr int FIRST_LEVEL = 11;
    static constexpr int SECOND_LEVEL = 22;

    // The order decides the roles. The first game links the name while it is free; the second
    // finds it taken and stops at the question, so its id is still that of its own account. The
    // URL must be set before a game starts.
    TwoDevices() {
        BackendUrl = fmt::format("http://127.0.0.1:{}", _listener.Port());
        FirstPlayer = PlayAndLink(First, FIRST_LEVEL);
        SecondPlayer = PlayAndLink(Second, SECOND_LEVEL);
        EXPECT_TRUE(WasShown("LoginChooseSidePopup"));
    }

    // Members are destroyed after this body, so the application starts anew while the folders and
    // the listener still exist.
    ~TwoDevices() override { StartApplication(); }

    // The level is set as the game is prepared, and uploaded before linking, so that the cloud
    // save already holds it when the accounts meet.
    std::string PlayAndLink(const TemporaryFolder& folder, int level) {
        Host().Settings().DataFolder = folder.Path();
        StartGame({.Prepare = [level] { Worker(0, 0, 2).Level = level; }});
        Upload();
        Link();
        return PlayFabDataStore::PlayFabId();
    }

    void Upload() {
        Repositories().SaveRepositories();
        Services().PlayFab->SendWriteAllRequest();
        RunFor(0.5);
    }

    /// Runs a download to its end, in a game that tries to save meanwhile.
    void FinishDownload() {
        RunFor(0.1);
        Upload();
        // Over means that no restart is running and that the login process has ended or failed.
        // WasLogged is used here because WasShown would empty the log that the caller still checks
        // for the failure popup.
        const auto isOver = [this] {
            return !Game::Instance().RestartGameProcessInProgress() &&
                   (Flow().CurrentLoginProcess() == LoginProcess::None || WasLogged("ShowDefault: LoginFailedPopup"));
        };
        for (int step = 0; step < 240 && !isOver(); ++step)
            RunFrames(1, 0.25f);
        EXPECT_TRUE(isOver());
        // The caller may have set a fault or cut the network. With both undone, one more upload
        // sends whatever the game now holds, so wrong data would show up in the cloud save too.
        Network.Heal();
        SetNetwork(NetworkCondition::On);
        Upload();
    }

    /// Starts a device anew, and checks its account, its own data and its cloud save.
    void ExpectDevice(const TemporaryFolder& folder, const std::string& player, int level) {
        StartDevice(folder.Path());
        LogIn();
        EXPECT_EQ(PlayFabDataStore::PlayFabId(), player);
        EXPECT_EQ(Worker(0, 0, 2).Level, level);
        // Overwrites the local level with 1 and reads the cloud save back. Without this the check
        // below could pass on local data alone.
        Worker(0, 0, 2).Level = 1;
        Repositories().Worker->Save();
        Services().PlayFab->SendReadAllRequest();
        RunFor(0.5);
        LoadData();
        EXPECT_EQ(Worker(0, 0, 2).Level, level);
    }

    const TemporaryFolder First;
    const TemporaryFolder Second;
    std::string FirstPlayer;
    std::string SecondPlayer;

private:
    server::HttpListener _listener{*Server, "127.0.0.1", 0};
};

TEST_F(TwoDevices, TheSecondDownloadsTheProgressOfTheFirst) {
    Services().PlayFab->SendWriteAllRequest(); // Its later batches must not follow the login.
    Flow().StartDownloadProgress();
    FinishDownload();
    EXPECT_EQ(Worker(0, 0, 2).Level, FIRST_LEVEL);
    EXPECT_EQ(PlayFabDataStore::PlayFabLinkedAccountType(), "Facebook");
    ExpectDevice(Second, FirstPlayer, FIRST_LEVEL);
    ExpectDevice(First, FirstPlayer, FIRST_LEVEL);
}

/// The name's question tells the two games apart, what the name reaches read under a login of its own.
TEST_F(TwoDevices, TheNamesQuestionShowsBothGamesAndLeavesTheDeviceLoggedInAsItWas) {
    const auto text = [this](std::string_view node) { return Find(node).GetComponent<Text>()->Value(); };
    EXPECT_EQ(text("LoginChooseSidePopup/TxtQuestion"),
              "Your Facebook name already has a saved game. Which one do you want to play?");
    for (const char* side : {"SideDevice", "SideSaved"})
        EXPECT_THAT(text(fmt::format("{}/TxtSummary", side)),
                    testing::ContainsRegex("Cash [^\n]+\nSector 1 [^\n]+\nPlayed for "))
            << side;
    // Reading the saved game needed a login to the other account. This device's own session must
    // be untouched: the id is still its own, and a tag that it sends is found on the backend.
    EXPECT_EQ(PlayFabDataStore::PlayFabId(), SecondPlayer);
    Services().PlayFab->AddPlayerTags(PlayFabPlayerTag::RAVariant_1);
    RunFor(0.5);
    EXPECT_THAT(CallBackend("GetPlayerTags")["Tags"].Dump(), testing::HasSubstr("RAVariant_1"));

    // Without an answer, it asks all the same, knowing only this device's game.
    Find("LoginChooseSidePopup").GetComponent<LoginChooseSidePopup>()->Hide();
    // The saved game can't be read now. The question must wait for it at first, with nothing after
    // 1 s, and then come within 5 more with the saved side left blank.
    Network.Drop("GetUserData");
    Flow().LinkFacebook();
    RunFor(1);
    EXPECT_FALSE(WasShown("LoginChooseSidePopup"));
    RunFor(5);
    EXPECT_TRUE(WasShown("LoginChooseSidePopup"));
    EXPECT_EQ(text("SideSaved/TxtSummary"), "");
    EXPECT_THAT(text("SideDevice/TxtSummary"), testing::HasSubstr("Cash"));
}

TEST_F(TwoDevices, KeepingTheProgressTakesTheIdentityOver) {
    Flow().KeepProgress();
    RunFor(1);
    EXPECT_TRUE(WasShown("LoginCompletedPopup"));
    EXPECT_EQ(PlayFabDataStore::PlayFabLinkedAccountType(), "Facebook");
    ExpectDevice(Second, SecondPlayer, SECOND_LEVEL);
    ExpectDevice(First, FirstPlayer, FIRST_LEVEL);
    Link();
    EXPECT_TRUE(WasShown("LoginChooseSidePopup"));
}

/// Keeping this device's progress moves the name onto its account. The device whose account the name leaves is told
/// at its next start, or at a resume after the move, and is no longer connected.
TEST_F(TwoDevices, KeepingMovesTheNameAndTheDeviceThatItLeavesIsTold) {
    // Read while the second device's preferences are still the ones loaded; the lines below switch
    // to the first.
    const std::string secondDevice = Prefs().GetString("PlayerLoginGuid");
    Host().Settings().DataFolder = First.Path();
    StartGame();
    RunFor(2);
    EXPECT_FALSE(WasShown("LoginMovedPopup"));

    // The second device keeps its own progress while the first is away.
    BackendClient second(MakeHttpTransport(BackendUrl, TransportMode::Lockstep));
    // Sends one call and runs the game until its reply is there, so calls made in a row keep their
    // order. An error fails the test and gives an empty Json.
    const auto ask = [&](std::string name, Json body) {
        std::optional<Json> reply;
        second.Send({.Name = std::move(name),
                     .Body = std::move(body),
                     .Id = BackendClient::NewCallId(),
                     .OnResult = [&](const Json& result) { reply = result; },
                     .OnError = [&](const BackendError& error) { ADD_FAILURE() << error.Message; }});
        EXPECT_TRUE(RunUntil([&] { return reply.has_value(); }));
        return reply.value_or(Json());
    };
    // Three steps that need each other: the login makes this client the second player, the sign-in
    // gives the token for the name, and ForceLink moves the name although the first account holds
    // it.
    ask("LoginWithCustomID", Json::Object({{"CustomId", secondDevice}}));
    const Json token = ask(
        "SignIn", Json::Object({{"Provider", "Facebook"}, {"Name", "Ada"}, {"Passphrase", "open sesame"}}))["Token"];
    ask("LinkFacebookAccount", Json::Object({{"AccessToken", token}, {"ForceLink", true}}));

    Away(600);
    RunFor(2);
    EXPECT_TRUE(WasShown("LoginMovedPopup"));
    EXPECT_THAT(Find("LoginMovedPopup/TxtInfo").GetComponent<Text>()->Value(),
                testing::StartsWith("Your Facebook name has moved to the game of another device."));
    EXPECT_EQ(PlayFabDataStore::PlayFabLinkedAccountType(), "Custom");
    EXPECT_EQ(PlayFabDataStore::PlayFabId(), FirstPlayer);
    EXPECT_EQ(Worker(0, 0, 2).Level, FIRST_LEVEL);

    // Its next start says nothing more, and the name reaches the second device's game.
    RestartGame();
    RunFor(2);
    EXPECT_FALSE(WasShown("LoginMovedPopup"));
    EXPECT_EQ(ask("LoginWithFacebook", Json::Object({{"AccessToken", token}}))["PlayFabId"].AsString(), SecondPlayer);
}

/// An older backend's reply names no name: it tells nothing of the link, which stays.
TEST_F(TwoDevices, AReplyThatSaysNothingOfTheNameLeavesItConnected) {
    Host().Settings().DataFolder = First.Path();
    Network.Reply("GetAccountInfo", fmt::format(R"({{"AccountInfo": {{"PlayFabId": "{}"}}}})", FirstPlayer));
    StartGame();
    RunFor(2);
    Away(600);
    RunFor(2);
    EXPECT_FALSE(WasShown("LoginMovedPopup"));
    EXPECT_EQ(PlayFabDataStore::PlayFabLinkedAccountType(), "Facebook");
}

/// Where another device keeps its progress under the name while this one is closed, this one is told as it starts.
TEST_F(TwoDevices, TheDeviceThatTheNameLeftIsToldAtItsNextStart) {
    // The second game is the one running. Starting the first afterwards means that the move
    // happened while that one was closed.
    Flow().KeepProgress();
    RunFor(1);
    EXPECT_TRUE(WasShown("LoginCompletedPopup"));
    Host().Settings().DataFolder = First.Path();
    StartGame();
    RunFor(2);
    EXPECT_TRUE(WasShown("LoginMovedPopup"));
    EXPECT_EQ(PlayFabDataStore::PlayFabLinkedAccountType(), "Custom");
}

TEST_F(TwoDevices, ADownloadThatFailsAtAnyStepLeavesBothAsTheyWere) {
    // Three calls with three faults each make nine downloads: an error, a lost reply and an empty
    // object. FinishDownload heals the network, so a fault does not reach into the next round.
    for (const char* call : {"LoginWithFacebook", "GetAccountInfo", "GetUserData"}) {
        const Action faults[] = {[&] { Network.Fail(call); }, [&] { Network.DropReply(call); },
                                 [&] { Network.Reply(call, "{}"); }};
        for (const Action& fault : faults) {
            SCOPED_TRACE(fmt::format("{}, fault {}", call, &fault - faults));
            fault();
            Flow().StartDownloadProgress();
            FinishDownload();
            EXPECT_TRUE(WasShown("LoginFailedPopup"));
            EXPECT_TRUE(Services().PlayFab->CheckAllowRequest());
            EXPECT_EQ(PlayFabDataStore::PlayFabId(), SecondPlayer);
            EXPECT_EQ(Worker(0, 0, 2).Level, SECOND_LEVEL);
        }
    }

    // The network goes down just as the module reports the end of its requests, so this attempt
    // fails at a later point than the ones above.
    Services().PlayFab->RestoreDataModule->OnRestoreDataModuleRequestEndLayers.Add(
        this, [this] { SetNetwork(NetworkCondition::Off); });
    Flow().TryAgain();
    FinishDownload();
    EXPECT_TRUE(WasShown("LoginFailedPopup"));
    EXPECT_EQ(PlayFabDataStore::PlayFabLinkedAccountType(), "Custom");
    ExpectDevice(Second, SecondPlayer, SECOND_LEVEL);
    ExpectDevice(First, FirstPlayer, FIRST_LEVEL);
}

TEST_F(TwoDevices, AGameKilledDuringTheDownloadKeepsItsAccount) {
    Flow().StartDownloadProgress();
    // The reply with the saved data is withheld, so the download hangs midway.
    Network.Drop("GetUserData");
    RunFor(1);
    Upload();
    Services().PlayFab->AddPlayerTags(PlayFabPlayerTag::RAVariant_1);
    // While the download is pending, the tag must not be sent: it could land on the wrong account.
    EXPECT_TRUE(Network.Sent("request_AddPlayerTag").empty());
    Network.Heal();
    ExpectDevice(Second, SecondPlayer, SECOND_LEVEL);
    ExpectDevice(First, FirstPlayer, FIRST_LEVEL);
}

TEST_F(TwoDevices, GemsThatAwaitTheirPopupAreShownOnceByTheDeviceThatEarnedThem) {
    Flow().StartDownloadProgress();
    FinishDownload();
    const std::string secondDevice = Prefs().GetString("PlayerLoginGuid");

    // Levels that the first device never reported: its next start pays for them, and its popup adds them.
    StartDevice(First.Path());
    OpenFactory(1);
    Worker().Level = 100;
    Derive();
    Repositories().SaveRepositories();
    App().Quit();
    Host().Settings().DataFolder = First.Path();
    // Its read of the balance that leaves them out comes late, after the second device's.
    Network.ForgetSent();
    Network.Drop("GetUserInventory");
    Boot();
    ASSERT_TRUE(RunUntil([this] { return !Network.Sent("GetUserInventory").empty(); }, 60));
    ASSERT_FALSE(Network.Sent("request_Reward_PastProgressGive_v3").empty());

    // Meanwhile the second device reads its balance, as a start or a booster's end does.
    BackendClient second(MakeHttpTransport(BackendUrl, TransportMode::Lockstep));
    const auto ask = [&](std::string name, Json body) {
        std::optional<Json> reply;
        second.Send({.Name = std::move(name),
                     .Body = std::move(body),
                     .Id = BackendClient::NewCallId(),
                     .OnResult = [&](const Json& result) { reply = result; },
                     .OnError = [&](const BackendError& error) { ADD_FAILURE() << error.Message; }});
        EXPECT_TRUE(RunUntil([&] { return reply.has_value(); }));
        return reply.value_or(Json());
    };
    const auto backendGems = [&] {
        return ask("request_HardCurrency_Get", Json::Object())["responseResult"]["Data"]["HardCurrency"].AsInt();
    };
    ask("LoginWithCustomID", Json::Object({{"CustomId", secondDevice}}));
    const int gems = backendGems();
    EXPECT_EQ(ask("GetUserInventory", Json::Object())["VirtualCurrency"]["HC"].AsInt(), gems);

    Network.Heal();
    RunToMainScreen();

    ASSERT_TRUE(RunUntil([] { return Root().Find("RewardPopup/BtnDone", true) != nullptr; }));
    RunFor(1);
    Tap("RewardPopup/BtnDone");
    RunFor(1);
    // The popup adds the reward to what the device knew. If its late read had already included it,
    // the sum would exceed gems; it must match before and after the next read.
    EXPECT_EQ(Managers().Currency->HardCurrencyValue(), gems);
    // And once the device has read its balance again.
    RunFor(5);
    EXPECT_EQ(Managers().Currency->HardCurrencyValue(), gems);
    EXPECT_EQ(backendGems(), gems);
}

} // namespace
} // namespace vantrel
