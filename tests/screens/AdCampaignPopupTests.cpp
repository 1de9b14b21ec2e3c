/*
 * Plays the ad campaign through the game's own buttons: each video adds ten minutes of doubled
 * cash, and the sixth earns ten gems. Most tests open the popup with `Open` and repeat `Watch`,
 * then compare labels, the booster's multiplier and the gem balances of device and backend.
 * Several cut the network or kill the game partway to see what the device keeps. The tutorial
 * tests reach the same booster by tapping through the steps, without a video.
 */
#include "backend/protocol/PFCommandFunctionNames.h"
#include "economy/boosters/BoosterHelper.h"
#include "economy/boosters/BoosterManager.h"
#include "engine/ui/Slider.h"
#include "monetization/removeads/RemoveAdsManager.h"
#include "screens/PlanetPopupTest.h"
#include "screens/boosters/AdCampaignPopup.h"
#include "screens/boosters/AdCampaignResultPopup.h"
#include "support/game/SentAnalytics.h"
#include "tutorial/TutorialTest.h"
#include "ui/PopupManager.h"

namespace vantrel {
namespace {

using testing::IsSupersetOf;

class AdCampaignTest : public PlanetPopupTest {
protected:
    void Open() {
        // With no gems to begin with, the prize shows up as an exact balance.
        StartGame({.Gems = 0});
        RunFor(2);
        Press("BtnAdCampaign");
    }

    // The button may take a while to come back after the video before. A failed ASSERT leaves only
    // this method, so the calling test runs on.
    void Watch() {
        ASSERT_TRUE(RunUntil([] { return IsShown("BtnWatchAd"); }));
        Press("BtnWatchAd");
        WatchVideo();
    }

    static float Bar(std::string_view name) { return Find(name).GetComponent<Slider>()->Value(); }
};

TEST_F(AdCampaignTest, AVideoDoublesTheCashForTenMinutes) {
    Open();
    EXPECT_EQ(TextOf("AdCampaignPopup/TxtTimeLeft"), "EMPTY");
    EXPECT_EQ(TextOf("BtnWatchAd/Label"), "GET X2");
    Watch();
    ASSERT_TRUE(RunUntil([] { return IsShown("BtnWatchAd"); }));
    RunFor(1);
    EXPECT_EQ(TextOf("BtnWatchAd/Label"), "Add Duration");
    // One of the six videos is spent, and the label counts those that are left.
    EXPECT_EQ(TextOf("TxtPercentage"), "5/6");
    EXPECT_NEAR(Bar("Slider1"), 1 / 3.0, 0.02);
    EXPECT_TRUE(IsShown("Star0/Lit"));
    EXPECT_FALSE(IsShown("Star1/Lit"));

    Press("BtnHide_AdCampaignPopup");
    EXPECT_EQ(BoosterHelper::GetTotal_Multiplier(), 2);
    EXPECT_TRUE(IsShown("BtnAdCampaign/Timer"));
    // The 600 seconds are one video's whole share, and part of it has already run, so the booster
    // is over; the frames after it let the game notice.
    Clock.Advance(600);
    RunFor(2.5);
    EXPECT_EQ(BoosterHelper::GetTotal_Multiplier(), 1);
    EXPECT_FALSE(IsShown("BtnAdCampaign/Timer"));
}

TEST_F(AdCampaignTest, AllOfADaysVideosInOneSittingEarnThePrize) {
    Open();
    for (int video = 0; video < 6; ++video)
        Watch();
    RunFor(1);
    // The backend holds the gems while the popup is still open; the device's count is checked only
    // after BtnDone.
    EXPECT_EQ(BackendGems(), 10);
    Press("RewardPopup/BtnDone");
    RunFor(2);
    EXPECT_EQ(Gems(), 10);

    // The campaign popup may or may not still be open under the reward, so it is opened only when
    // missing.
    if (!IsShown("AdCampaignPopup"))
        Press("BtnAdCampaign");
    EXPECT_NEAR(Bar("Slider2"), 1, 0.05);
    Press("BtnWatchDisable");
    EXPECT_TRUE(IsShown("RemoveAdsOfferPopup"));
}

TEST_F(AdCampaignTest, TheStreaksGemsOutlastAKillBeforeTheirPopupCloses) {
    Open();
    for (int video = 0; video < 6; ++video)
        Watch();
    ASSERT_TRUE(RunUntil([] { return IsShown("RewardPopup"); }));
    EXPECT_EQ(TextOf("TxtHardCurrency"), "0") << "until the popup hands them out";
    // Without a network the restarted game can't fetch the balance, so the ten gems must come from
    // what the device itself had saved.
    SetNetwork(NetworkCondition::Off);
    KillGame(5);
    RunFor(1);
    EXPECT_EQ(Gems(), 10);
    EXPECT_EQ(TextOf("TxtHardCurrency"), "10");
}

TEST_F(AdCampaignTest, TheStreaksReplyShowsTheBackendsBalanceAndItsGemsAsThePopupCloses) {
    Open();
    // Another device of the account buys gems meanwhile.
    CallBackend("RedeemPurchase", R"({"ItemId": "iap_hc_1", "TransactionId": "elsewhere"})");
    // Read after the purchase and before the videos, so it holds the other device's gems without
    // the prize.
    const int bought = BackendGems();
    for (int video = 0; video < 6; ++video)
        Watch();
    ASSERT_TRUE(RunUntil([] { return IsShown("RewardPopup"); }));
    // The streak's reply brings in the purchase at once, while its own ten gems are held back
    // until the popup closes.
    EXPECT_EQ(TextOf("TxtHardCurrency"), std::to_string(bought));
    Press("RewardPopup/BtnDone");
    RunFor(2);
    EXPECT_EQ(TextOf("TxtHardCurrency"), std::to_string(bought + 10));
    EXPECT_EQ(Gems(), BackendGems());
}

TEST_F(AdCampaignTest, AnAdFreePlayerClaimsWithoutAVideo) {
    StartGame();
    Managers().RemoveAds->RequestCommad_GiveFreeRemoveAdsReward();
    ASSERT_TRUE(RunUntil([] { return Managers().RemoveAds->IsActive(); }));
    Press("BtnAdCampaign");
    Press("BtnAdsFree");
    Press("BtnAdsFree");
    // Two claims leave four of six and add 2 x 600 = 1200 seconds.
    EXPECT_EQ(TextOf("TxtAdsFreePercentage"), "4/6");
    EXPECT_NEAR(AdCampaignPopup::TimeLeft(), 1200, 2);
}

TEST_F(AdCampaignTest, AVideoThatEndsOfflineStillCounts) {
    Open();
    Press("BtnWatchAd");
    // The line goes after the video is asked for and before it ends, so its reward has to be
    // counted without the backend.
    SetNetwork(NetworkCondition::Off);
    WatchVideo();
    EXPECT_NEAR(AdCampaignPopup::TimeLeft(), 600, 2);
    EXPECT_TRUE(IsShown("StateDisableForNotAvailable"));
}

TEST_F(AdCampaignTest, TheResultWaitsForTheBackendAndLeadsBack) {
    StartGame();
    PopupManager::ShowDefault(PopupName::AdCampaignResultPopup, AdCampaignResultPopupData{});
    RunFor(0.5);
    // Dropping the call keeps the result popup waiting. The first press comes during that wait and
    // must not use the popup up, since the second press, after the reply, is the one that leads
    // back.
    Network.Drop(PFCommandFunctionNames::UseBooster);
    Managers().Booster->Use("Ad_Campaign_600", 1);
    Press("BtnDone_AdCampaignResultPopup");
    Network.Heal();
    ASSERT_TRUE(RunUntil([] { return !IsShown("TxtServerResponse"); }));
    Press("BtnDone_AdCampaignResultPopup");
    EXPECT_TRUE(IsShown("AdCampaignPopup"));
}

using AdCampaignTutorialTest = TutorialTest;

TEST_F(AdCampaignTutorialTest, TheFirstCampaignNeedsNoVideo) {
    StartAt(Core, 16, [] { OpenFactory(1); });
    SentAnalytics sent;
    for (const char* step : {"Core 16", "Core 17", "Core 18"}) {
        RunFor(1.5);
        ASSERT_EQ(Progress(), step);
        Tap("BtnTutorial");
    }
    RunFor(0.5);
    EXPECT_EQ(Progress(), "Core 19");
    EXPECT_EQ(BoosterHelper::GetTotal_Multiplier(), 2);
    // A superset match lets other events be sent in between, and in any order.
    EXPECT_THAT(
        sent.Lines(AnalyticsSink::Firebase),
        IsSupersetOf({R"(TutorialStepCompleted {"PartId":"Core","StepId":"16","StepName":"AdCampaignPopupOpen"})",
                      R"(TutorialStepCompleted {"PartId":"Core","StepId":"17","StepName":"AdCampaignClaim"})",
                      R"(TutorialStepCompleted {"PartId":"Core","StepId":"18","StepName":"AdCampaignComplete"})"}));
}

TEST_F(AdCampaignTutorialTest, TheFirstCampaignOutlastsAKillAtOnceWithoutANetwork) {
    StartAt(Core, 16, [] { OpenFactory(1); });
    for (const char* step : {"Core 16", "Core 17"}) {
        RunFor(1.5);
        ASSERT_EQ(Progress(), step);
        Tap("BtnTutorial");
    }
    // The kill comes as soon as the booster runs, before the third step is tapped, so nothing
    // later in the tutorial can have saved it.
    ASSERT_TRUE(RunUntil([] { return BoosterHelper::GetTotal_Multiplier() == 2; }));
    const double secondsLeft = BoosterHelper::GetTotal_TimeLeft(BoosterType::Cash_Multiplier);
    SetNetwork(NetworkCondition::Off);
    KillGame(5);
    RunFor(1);
    EXPECT_EQ(BoosterHelper::GetTotal_Multiplier(), 2);
    // Five seconds killed and one second run take 6 off the time left.
    EXPECT_NEAR(BoosterHelper::GetTotal_TimeLeft(BoosterType::Cash_Multiplier), secondsLeft - 6, 5);
}

} // namespace
} // namespace vantrel
