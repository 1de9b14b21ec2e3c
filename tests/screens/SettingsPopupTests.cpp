/*
 * Goes through the settings popup and what it leads to: switches, links, support messages, the
 * review gift and linking an account. Tests act through named buttons and read the outcome from
 * the managers, the device or the popups, in places after a restart to prove that it was saved.
 * The account tests play two devices in one process by changing the data folder between two starts
 * of the game, and both sign in under the same name.
 */
#include "backend/login/LoginService.h"
#include "economy/idle/IdleCashManager.h"
#include "engine/input/Device.h"
#include "engine/ui/TextField.h"
#include "framework/widgets/ZToggleButton.h"
#include "screens/PlanetPopupTest.h"
#include "server/Server.h"
#include "services/haptics/HapticService.h"
#include "shell/AppConfig.h"
#include "shell/AudioManager.h"
#include "shell/IntroDataStore.h"
#include "shell/ReviewManager.h"
#include "tutorial/TutorialTest.h"

namespace vantrel {
namespace {

using SettingsTest = PlanetPopupTest;

TEST_F(SettingsTest, TheSwitchesSurviveARestart) {
    StartGame();
    Press("BtnSettings");
    for (const char* toggle : {"BtnMusic", "BtnSFX", "BtnHaptic"})
        Press(toggle);
    RestartGame();
    // One press turned each switch off, and the restarted game must have read that back. The loop
    // further down checks that the buttons agree with the managers.
    EXPECT_FALSE(Managers().Audio->MusicSettings());
    EXPECT_FALSE(Managers().Audio->SFXSettings());
    EXPECT_FALSE(Services().Haptic->HapticSetting());

    RunFor(0.5);
    Press("BtnSettings");
    for (const char* toggle : {"BtnMusic", "BtnSFX", "BtnHaptic"})
        EXPECT_FALSE(Find(toggle).GetComponent<ZToggleButton>()->Selected()) << toggle;
    Press("BtnReplayIntro");
    EXPECT_TRUE(IntroDataStore::IsReplay());
}

TEST_F(SettingsTest, OnlyLinksWithAnAddressAreShown) {
    StartGame();
    AppConfig& config = AppConfig::Instance();
    // Set before the popup opens, so that it shows the buttons of these links. The two buttons
    // expected to be hidden have no address set here.
    config.UrlTerms = "https://vantrel.example/terms";
    config.LinkTikTok = config.LinkFacebook = config.LinkInstagram = "https://vantrel.example/clips";
    Press("BtnSettings");
    EXPECT_FALSE(IsShown("BtnPrivacyPolicy"));
    EXPECT_FALSE(IsShown("BtnTwitter"));
    Press("BtnTerms");
    EXPECT_EQ(Device::Instance().LastOpenedUrl(), config.UrlTerms);
    Press("BtnCopyPlayFabId");
    EXPECT_EQ(Device::Instance().Clipboard(), PlayFabDataStore::PlayFabId());
}

TEST_F(SettingsTest, ASupportMessageGetsAnAnswer) {
    StartGame();
    Press("BtnSettings");
    Press("BtnSupport");
    Tap("InputMessage");
    Type("   ");
    Press("BtnSend");
    // A message of blanks is not sent, so the list keeps the single entry that it opened with.
    EXPECT_EQ(Find("Messages/Content").ChildCount(), 1);
    Find("InputMessage").GetComponent<TextField>()->SetText("");
    Tap("InputMessage");
    Type("My <b>cow</b> fell asleep and will not wake up, whatever I try. What should I do?");
    Press("BtnSend");
    // What the player typed must appear as typed: had the tags been taken as markup, they would be
    // missing from the plain text.
    EXPECT_THAT(TextOf("TxtMessage"), testing::HasSubstr("<b>cow</b>"));
    Press("BtnBack");

    ASSERT_TRUE(Server->AnswerSupportTicket(PlayFabDataStore::PlayFabId(), "Zed", "She needs minerals, Captain!"));
    ASSERT_TRUE(RunUntil([] { return IsShown("SupportNotification"); }));
    Press("BtnSettings");
    EXPECT_TRUE(IsShown("NewMessage"));
    Press("BtnSupport");
    // The entry from the start, the player's message and the answer.
    EXPECT_EQ(Find("Messages/Content").ChildCount(), 3);
    EXPECT_EQ(TextOf("TxtResponse"), "She needs minerals, Captain!");
    Press("BtnBack");
    EXPECT_FALSE(IsShown("SupportNotification"));

    SetNetwork(NetworkCondition::Off);
    // Makes sure that the game already counts itself offline before the popup is tried.
    ASSERT_FALSE(Services().PlayFab->CheckAllowRequest());
    Press("BtnSettings");
    Press("BtnSupport");
    EXPECT_TRUE(IsShown("NoInternetPopup"));
}

using SettingsTutorialTest = TutorialTest;

TEST_F(SettingsTutorialTest, TheTutorialStepsAsideForSettingsAndSupport) {
    StartAt(Core, 16, [] { OpenFactory(1); });
    // A round trip through settings and support that ends on the tutorial's own button. It must
    // move the tutorial on by exactly one step, from 16 to 17.
    for (const char* button : {"BtnTutorialSettings", "BtnFacebookConnect", "BtnSupport", "BtnBack", "BtnTutorial"}) {
        RunFor(1.5);
        Tap(button);
    }
    RunFor(1);
    EXPECT_EQ(Progress(), "Core 17");
}

class ReviewPopupTest : public PlanetPopupTest {
protected:
    // Shows the review popup and collects its gift, leaving the test at whatever follows. The
    // store page is set before the popup is shown.
    void CollectGift(std::string storePage) {
        StartGame({.IsNewToPrompts = true, .Prepare = [] { OpenFactory(1); }});
        AppConfig::Instance().AppUrlStore = std::move(storePage);
        OpenFactory(5);
        RunFor(1.5);
        Managers().Review->ShowReviewPopup();
        RunFor(0.5);
        const double cash = Cash();
        Press("ReviewPopup/BtnCollect");
        // The cash gained divided by the rate per second gives the gift in seconds of earnings:
        // 300, or five minutes. The margin of 5 takes in what the factory earns meanwhile.
        EXPECT_NEAR((Cash() - cash) / Managers().IdleCash->GetEarningRate(true), 300, 5);
    }
};

TEST_F(ReviewPopupTest, RatingOpensTheStorePage) {
    CollectGift("https://vantrel.example/download");
    Press("BtnRate");
    EXPECT_EQ(Device::Instance().LastOpenedUrl(), "https://vantrel.example/download");
}

TEST_F(ReviewPopupTest, DecliningOpensSupport) {
    CollectGift("https://vantrel.example/download");
    Press("BtnDecline");
    EXPECT_TRUE(IsShown("InputMessage"));
}

TEST_F(ReviewPopupTest, WithoutAStorePageOnlyTheGiftIsGiven) {
    CollectGift("");
    EXPECT_FALSE(IsShown("ReviewPopup"));
}

/// The first device has linked its account. The second is running, and is asked to choose between the two.
class AccountTest : public PlanetPopupTest {
protected:
    static constexpr int FIRST_LEVEL = 11;
    static constexpr int SECOND_LEVEL = 22;

    // Leaves every test at the choice between the two accounts. The order matters: the first
    // player's progress is sent to the backend and linked before the folder changes, and the
    // folder changes before the second start, which therefore makes a new player.
    AccountTest() {
        StartGame({.Gems = 70, .Prepare = [] { Play(FIRST_LEVEL); }});
        FirstPlayer = PlayFabDataStore::PlayFabId();
        Services().PlayFab->SendWriteAllRequest();
        LoginService::ShowLoginPopup(true);
        RunFor(0.5);
        Press("BtnFacebookLogin");
        SignIn();
        Press("LoginCompletedPopup/BtnOk");

        Host().Settings().DataFolder = _secondDevice.Path();
        StartGame({.Prepare = [] { Play(SECOND_LEVEL); }});
        SecondPlayer = PlayFabDataStore::PlayFabId();
        Press("BtnSettings");
        Press("BtnFacebookConnect");
        SignIn();
    }

    // A destructor's body runs before the members are destroyed, so the application starts anew
    // while the second device's folder object still exists.
    ~AccountTest() override { StartApplication(); }

    // Static, so that the lambdas passed as Prepare can call it without capturing the fixture.
    static void Play(int level) {
        OpenFactory(1);
        Worker(0).Level = level;
    }

    // Both devices give the same name and passphrase, which is what makes the second one run into
    // the first one's account.
    void SignIn() {
        RunFor(0.5);
        Tap("InputName");
        Type("Ada");
        Tap("InputPassphrase");
        Type("open sesame");
        Press("BtnSignIn");
        RunFor(0.5);
    }

    // Checks the player and the level before and after a restart, so a choice that was only held
    // in memory fails. Level 11 or 22 tells whose saved game is running.
    void ExpectLinked(const std::string& player, int level) {
        EXPECT_EQ(PlayFabDataStore::PlayFabId(), player);
        EXPECT_EQ(Worker(0).Level, level);
        Press("BtnSettings");
        EXPECT_EQ(TextOf("BtnFacebookConnect/Label"), "Connected");
        EXPECT_TRUE(IsShown("BtnFacebookConnect/Linked") && !IsShown("BtnAppleConnect/Linked"));
        RestartGame();
        EXPECT_EQ(PlayFabDataStore::PlayFabId(), player);
        EXPECT_EQ(Worker(0).Level, level);
    }

    std::string FirstPlayer;
    std::string SecondPlayer;

private:
    TemporaryFolder _secondDevice;
};

TEST_F(AccountTest, TheOtherDevicesProgressIsDownloaded) {
    // With equal ids the checks that follow could not tell a download from doing nothing.
    ASSERT_NE(FirstPlayer, SecondPlayer);
    Press("BtnDownload");
    RunFor(10);
    ExpectLinked(FirstPlayer, FIRST_LEVEL);
}

TEST_F(AccountTest, ThisDevicesProgressIsKept) {
    Press("BtnKeep");
    RunFor(0.5);
    Press("LoginCompletedPopup/BtnOk");
    ExpectLinked(SecondPlayer, SECOND_LEVEL);
}

TEST_F(AccountTest, AFailedDownloadLosesNothingAndCanBeTriedAgain) {
    // The sign-in has already succeeded; it is the reading of the other account's data that fails.
    Network.Fail("GetUserData");
    Press("BtnDownload");
    ASSERT_TRUE(RunUntil([] { return IsShown("LoginFailedPopup"); }, 120));
    // Leaves time for a late switch of accounts to show itself before the checks.
    RunFor(3);
    EXPECT_EQ(PlayFabDataStore::PlayFabId(), SecondPlayer);
    EXPECT_EQ(Worker(0).Level, SECOND_LEVEL);

    // The second failure comes from being offline and no longer from the refused request. Only the
    // third try, with both mended, may change the player.
    Network.Heal();
    SetNetwork(NetworkCondition::Off);
    Press("BtnTryAgain");
    ASSERT_TRUE(RunUntil([] { return IsShown("LoginFailedPopup"); }, 120));
    SetNetwork(NetworkCondition::On);
    RunFor(1);
    Press("BtnTryAgain");
    RunFor(10);
    ExpectLinked(FirstPlayer, FIRST_LEVEL);
}

} // namespace
} // namespace vantrel
