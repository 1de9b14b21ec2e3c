/*
 * Drives popups and overlays in a started game through taps, elapsed time and changes of the
 * network, then looks for nodes by name in the scene. Games here start with zero gems, so a
 * balance above zero after the gift is claimed has to come from that claim. Failures take two
 * forms: SetNetwork cuts the connection, while Network.Fail makes one named call answer with an
 * error until Heal.
 */
#include "economy/currency/CurrencyManager.h"
#include "engine/input/Device.h"
#include "engine/render/Text.h"
#include "engine/scene/Templates.h"
#include "framework/log/ZLog.h"
#include "shell/AppConfig.h"
#include "shell/ManagerContainer.h"
#include "support/game/GameTest.h"
#include "ui/OverlayManager.h"
#include "ui/PopupManager.h"
#include "ui/popups/FollowAndEarnGemPopupDataStore.h"
#include "ui/popups/FreeTutorialGemRewardPopup.h"
#include "ui/popups/VideoPopup.h"

namespace vantrel {

namespace {

class CommonPopupTest : public GameTest {
protected:
    CommonPopupTest() { StartGame({.Gems = 0}); }

    static bool IsShown(std::string_view name) { return App().Scene().Find(name) != nullptr; }
};

TEST_F(CommonPopupTest, TheStoreButtonWithoutAConnectionSaysSoForThreeSeconds) {
    SetNetwork(NetworkCondition::Off);
    Tap("BtnHardCurrency");
    // Checks the three seconds from both sides: the popup still stands after 2.5 s and is gone
    // after 3.5 s.
    RunFor(2.5);
    EXPECT_TRUE(IsShown("NoInternetPopup"));
    RunFor(1);
    EXPECT_FALSE(IsShown("NoInternetPopup"));

    // Less than a second passes between this tap and the last check, so it is the OK button that
    // closes the popup and not its timer.
    Tap("BtnSoftCurrency");
    RunFor(0.5);
    Tap("NoInternetPopup/BtnOk");
    RunFor(0.2);
    EXPECT_FALSE(IsShown("NoInternetPopup"));
}

TEST_F(CommonPopupTest, TheGiftStaysForAnotherTryUntilItsGemsArrive) {
    PopupManager::ShowForce(PopupName::FreeTutorialGemRewardPopup,
                            FreeTutorialGemRewardPopupData{{"WE HAVE A GIFT FOR YOU", "Free Gem", "20"}});
    RunFor(0.5);
    SetNetwork(NetworkCondition::Off);
    Tap("BtnClaim_FreeTutorialGemRewardPopup");
    ASSERT_TRUE(RunUntil([] { return IsShown("TxtTryAgain"); }));

    SetNetwork(NetworkCondition::On);
    // The same button is tapped again without reopening the popup, so the gift must have survived
    // the failed claim.
    Tap("BtnClaim_FreeTutorialGemRewardPopup");
    ASSERT_TRUE(RunUntil([] { return !IsShown("FreeTutorialGemRewardPopup"); }));
    RunFor(1);
    EXPECT_GT(BackendGems(), 0);
    EXPECT_EQ(Find("TxtHardCurrency").GetComponent<Text>()->Value(), std::to_string(BackendGems()));
}

TEST_F(CommonPopupTest, TheGiftTellsABackendWithoutRoomFromALostConnection) {
    PopupManager::ShowForce(PopupName::FreeTutorialGemRewardPopup,
                            FreeTutorialGemRewardPopupData{{"WE HAVE A GIFT FOR YOU", "Free Gem", "20"}});
    RunFor(0.5);
    // The connection stays up and only this call fails. The error's message, not its code, must
    // pick the text: the last part of the test sends the same code with another message and gets
    // the general text.
    Network.Fail("request_Reward_Give_v3", BackendErrorCode::InternalServerError, NO_ROOM_MESSAGE);
    Tap("BtnClaim_FreeTutorialGemRewardPopup");
    ASSERT_TRUE(RunUntil([] { return IsShown("TxtTryAgain"); }));
    EXPECT_EQ(Find("TxtTryAgain").GetComponent<Text>()->Value(), NO_ROOM_TEXT);

    // The failed call is healed before the network goes, which leaves the lost connection as the
    // sole cause of the next refusal.
    Network.Heal();
    SetNetwork(NetworkCondition::Off);
    RunFor(1);
    Tap("BtnClaim_FreeTutorialGemRewardPopup");
    RunFor(0.5);
    ASSERT_TRUE(IsShown("TxtTryAgain"));
    EXPECT_EQ(Find("TxtTryAgain").GetComponent<Text>()->Value(), "That didn't get through. Please try again.");

    // Nor is any other failure inside the backend a full disk.
    SetNetwork(NetworkCondition::On);
    Network.Fail("request_Reward_Give_v3", BackendErrorCode::InternalServerError, "The backend failed");
    Tap("BtnClaim_FreeTutorialGemRewardPopup");
    RunFor(0.5);
    ASSERT_TRUE(IsShown("TxtTryAgain"));
    EXPECT_EQ(Find("TxtTryAgain").GetComponent<Text>()->Value(), "That didn't get through. Please try again.");
}

TEST_F(CommonPopupTest, AVideoEndsByItselfEvenWhenItIsMissing) {
    ZLog::Register(ZLogName::Tutorial, ZLogState::Enable, {});
    // The clip lasts one second, so the popup must be there after 0.8 s and gone after 1.2 s with
    // no tap to close it.
    Templates::Instance().Add(
        "Short", R"(<node size="90 120" component="Animator" play="A"><clip name="A" length="1"/></node>)");
    PopupManager::ShowDefault(PopupName::VideoPopup, VideoPopupData{{"Short", true}});
    RunFor(0.8);
    EXPECT_TRUE(IsShown("VideoPopup"));
    RunFor(0.4);
    EXPECT_FALSE(IsShown("VideoPopup"));

    // No template was added under this name. The popup must close within two frames, and the
    // logged line shows that it ran through its normal end.
    PopupManager::ShowDefault(PopupName::VideoPopup, VideoPopupData{{"Missing", true}});
    RunFrames(2);
    EXPECT_FALSE(IsShown("VideoPopup"));
    EXPECT_TRUE(WasLogged("Video is ended\nMissing"));
}

TEST_F(CommonPopupTest, JoiningTheContestOpensItsPageAndIsRemembered) {
    AppConfig::Instance().UrlContest = "https://vantrel.example/contest";
    PopupManager::ShowDefault(PopupName::FollowAndEarnGemPopup);
    RunFor(0.5);
    Tap("FollowAndEarnGemPopup/BtnOk");
    RunFor(0.2);
    EXPECT_TRUE(FollowAndEarnGemPopupDataStore::IsClickJoin());
    EXPECT_TRUE(Device::Instance().LastOpenedUrl().ends_with("/contest"));
}

TEST_F(CommonPopupTest, OverlaysHideByNameAndAPurchaseGetsItsOwnBackAfterAPause) {
    using enum OverlayName;
    OverlayManager& overlays = *Managers().Overlay;
    EXPECT_TRUE(overlays.Show(ProcessingPurchaseOverlay));
    EXPECT_TRUE(overlays.Show(InterstitialAdLoadingOverlay));
    // Two different overlays may be up together, but showing one that is already up is refused.
    EXPECT_FALSE(overlays.Show(InterstitialAdLoadingOverlay));
    EXPECT_TRUE(overlays.Hide(ProcessingPurchaseOverlay));
    EXPECT_FALSE(IsShown("ProcessingPurchaseOverlay"));
    EXPECT_TRUE(IsShown("InterstitialAdLoadingOverlay"));
    // Nothing hides the advertisement overlay here; it has to go by itself within this time.
    RunFor(1.1);
    EXPECT_FALSE(IsShown("InterstitialAdLoadingOverlay"));

    // The purchase overlay was hidden above, so finding it after the pause means that these two
    // fields brought it back.
    overlays.ReopenOverlay = true;
    overlays.ReopenOverlayName = ProcessingPurchaseOverlay;
    Away(5);
    EXPECT_TRUE(IsShown("ProcessingPurchaseOverlay"));
}

} // namespace

} // namespace vantrel
