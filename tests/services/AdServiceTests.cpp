#include "platform/ads/AdNetwork.h"
#include "platform/ads/AdScreen.h"
#include "services/ads/AdService.h"
#include "services/resources/ResourceService.h"
#include "support/game/BackendTest.h"

namespace vantrel {
namespace {

using testing::ElementsAre;

class AdServiceTest : public BackendTest {
protected:
    AdServiceTest() {
        Services().Resource->Begin();
        Ads.Begin();
        RunFrames(2);
        Hear(Ads.OnRewardedVideoOpenedEvent, "opened");
        Hear(Ads.OnRewardedVideoStartedEvent, "started");
        Hear(Ads.OnRewardedVideoImpressionSuccessEvent, "impression");
        Hear(Ads.OnRewardedVideoEndedEvent, "ended");
        Hear(Ads.OnRewardedVideoClosedEvent, "closed");
        Hear(Ads.OnRewardedVideoFailedEvent, "failed");
        Hear(Ads.OnRewardedVideoClickedEvent, "clicked");
        Hear(Ads.OnInterstitialAdReadyEvent, "ready");
        Hear(Ads.OnInterstitialAdOpenedEvent, "opened");
        Hear(Ads.OnInterstitialAdShowSuccessEvent, "shown");
        Hear(Ads.OnInterstitialAdClosedEvent, "closed");
        // Records the placement instead of a fixed word, so the list shows what was rewarded as
        // well as when.
        Ads.OnRewardedVideoSuccessEvent.Add(this, [this](const AdServiceRewardedVideoSuccessEventArgs& reward) {
            Heard.push_back(reward.PlacementName);
        });
        const auto hearError = [this](const AdServiceInterstitialAdLoadFailEventArgs& fail) {
            Heard.push_back(fail.Error);
        };
        Ads.OnInterstitialAdLoadFailEvent.Add(this, hearError);
        Ads.OnInterstitialAdShowFailEvent.Add(this, hearError);
    }

    // The word is taken by value and copied into the handler, which outlives this call.
    void Hear(auto& event, std::string word) {
        event.Add(this, [this, word] { Heard.push_back(word); });
    }

    // The frame between the two calls lets the load report its result before the show is tried.
    // After a failed load the show is still attempted.
    void LoadAndShowInterstitial() {
        Ads.LoadInterstitialAd();
        RunFrames(1);
        Ads.ShowInterstitialAd("NAVIGATION_ADS");
        RunFrames(2);
    }

    AdService& Ads = *Services().Ad;
    AdNetwork& StandIn = App().Provided<AdNetwork>();
    std::vector<std::string> Heard;
};

// Events arrive only once frames run, so Heard is empty right after the first show, yet a second
// show is already refused. The reward is heard after the click, not together with "ended".
TEST_F(AdServiceTest, AVideoWatchedToItsEndRewardsItsPlacement) {
    ASSERT_TRUE(Ads.ShowRewardedVideo("UFO_AD"));
    EXPECT_TRUE(Heard.empty());
    EXPECT_FALSE(Ads.ShowRewardedVideo("UFO_AD"));
    RunFor(AdScreen::SECONDS + 0.1);
    Tap("BtnAdClip");
    Tap("BtnCloseAd");
    EXPECT_THAT(Heard, ElementsAre("opened", "started", "impression", "ended", "clicked", "UFO_AD", "closed"));
    EXPECT_EQ(App().Scene().Find("AdScreen"), nullptr);
    EXPECT_TRUE(Ads.AllowShowRewardedVideo("UFO_AD"));
}

// The minute away must not count as watching, and the run after closing would catch a late reward.
TEST_F(AdServiceTest, AVideoClosedEarlyRewardsNothingEvenAfterTimeAway) {
    Ads.ShowRewardedVideo("UFO_AD");
    RunFor(1);
    Host().Away(60);
    Tap("BtnCloseAd");
    RunFor(AdScreen::SECONDS);
    EXPECT_THAT(Heard, ElementsAre("opened", "started", "impression", "closed"));
}

// Closing early and closing after the end must give the same events. The last "ready" is the next
// ad, loaded without a request, which is why another load is then not allowed.
TEST_F(AdServiceTest, ClosingAnInterstitialLoadsTheNext) {
    EXPECT_FALSE(Ads.ShowInterstitialAd("NAVIGATION_ADS"));
    for (const double seconds : {0.5, AdScreen::SECONDS + 0.1}) {
        Heard.clear();
        LoadAndShowInterstitial();
        RunFor(seconds);
        Tap("BtnCloseAd");
        RunFrames(2);
        EXPECT_THAT(Heard, ElementsAre("ready", "opened", "shown", "closed", "ready"));
        EXPECT_FALSE(Ads.AllowLoadInterstitialAd("NAVIGATION_ADS"));
    }
}

// No fill gives only "ErrorCode: 1", as there is nothing to show. An ad that fails to show is
// "ready" first and then gives "ErrorCode: 2", and the video adds "failed".
TEST_F(AdServiceTest, FailuresAreReportedAndLeaveNothingOnScreen) {
    StandIn.Condition = AdCondition::NoFill;
    LoadAndShowInterstitial();
    StandIn.Condition = AdCondition::FailsToShow;
    LoadAndShowInterstitial();
    Ads.ShowRewardedVideo("UFO_AD");
    RunFrames(2);
    EXPECT_THAT(Heard, ElementsAre("ErrorCode: 1", "ready", "ErrorCode: 2", "failed"));
    EXPECT_FALSE(StandIn.IsShowing());
}

// A cap holds for its own placement, so ROCKET_AD stays available until the network goes off and a
// frame has run.
TEST_F(AdServiceTest, ThereIsNoVideoForACappedPlacementOrOffline) {
    StandIn.CappedPlacements = {"UFO_AD"};
    EXPECT_FALSE(Ads.ShowRewardedVideo("UFO_AD"));
    EXPECT_TRUE(Ads.AllowShowRewardedVideo("ROCKET_AD"));
    SetNetwork(NetworkCondition::Off);
    RunFrames(1);
    EXPECT_FALSE(Ads.AllowShowRewardedVideo("ROCKET_AD"));
    EXPECT_TRUE(WasLogged("OnRewardedVideoStateChanged: (Available: False)"));
}

} // namespace
} // namespace vantrel
