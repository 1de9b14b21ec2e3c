/*
 * Drives the ad manager against a simulated ad network and checks what its callers get to hear,
 * what it reports and when it refuses. Callbacks and events append words to one shared list, so a
 * test can compare both the number and the order of answers. Each test starts with 30 gems and
 * fresh placement data, requests an ad or a claim, lets time pass, and then checks that no ad is
 * left active.
 */
#include "data/RepositoryManager.h"
#include "data/ads/AdRepository.h"
#include "data/ads/RemoveAdsRepository.h"
#include "engine/audio/Mixer.h"
#include "monetization/ads/AdHelper.h"
#include "monetization/ads/AdManager.h"
#include "platform/ads/AdNetwork.h"
#include "shell/AudioManager.h"
#include "support/game/GameTest.h"
#include "support/game/SentAnalytics.h"

namespace vantrel {
namespace {

using testing::ElementsAre;
using enum AdVisibilityState;

/// Three views a day, or 20 gems.
constexpr AdPlacementName PLACEMENT = AdPlacementName::MINI_GAME_PRIZE_RESET_AD;

class AdManagerTest : public GameTest {
protected:
    AdManagerTest() {
        StartGame({.Gems = 30});
        Ads().UpdateAdPlacementData();
        RunFor(0.5);
    }

    static AdManager& Ads() { return *Managers().Ad; }
    static void SetAds(AdCondition condition) { App().Provided<AdNetwork>().Condition = condition; }
    // Both must be over: an ad that is still marked as active would be a leftover even with
    // nothing on screen.
    static bool IsClear() { return !Ads().OnAdShowing() && Ads().AdActivationState() == AdActivationState::Disabled; }

    static void RemoveAds(RemoveAdsUseType type) {
        const auto removal = Share<RemoveAdsDbo>();
        removal->IsActive = true;
        removal->Type = type;
        removal->EndDate = DateTime::UtcNow().AddDays(1);
        Repositories().RemoveAds->UpdateRemoveAdsDbo(removal);
    }

    // Acts as a caller would: the success callback reports the view, and only if the manager
    // allows it. These reports are what use up the daily limit.
    void Request() {
        const auto onSuccess = [this] {
            Heard.emplace_back("success");
            if (Ads().AllowRequestCommand_IncreaseAdCount())
                Ads().RequestCommand_IncreaseAdCount(PLACEMENT);
        };
        Ads().ShowRewardedAd(PLACEMENT, onSuccess, [this] { Heard.emplace_back("closed"); });
        RunFor(0.2);
    }

    bool RequestInterstitial() {
        return AdHelper::ShowInterstitialAd(AdPlacementName::NAVIGATION_ADS, [this] { Heard.emplace_back("done"); });
    }

    void Watch() {
        RunFor(6.5);
        Tap("BtnCloseAd");
        RunFor(0.3);
    }

    std::vector<std::string> Heard;
};

TEST_F(AdManagerTest, AWatchedVideoMutesTheGamePaysOnceAndIsReported) {
    SentAnalytics sent;
    const float volume = Mixer::Instance().Gain(MixerGroup::Music);
    Request();
    EXPECT_EQ(Ads().AdActivationState(), AdActivationState::Enabled);
    EXPECT_EQ(Mixer::Instance().Gain(MixerGroup::Music), 0);
    // The music is silenced through the mixer's gain alone. The player's own setting stays on, so
    // the old volume can return after the ad.
    EXPECT_TRUE(Managers().Audio->MusicSettings());
    Watch();

    EXPECT_THAT(Heard, ElementsAre("success", "closed"));
    EXPECT_TRUE(IsClear());
    EXPECT_EQ(Mixer::Instance().Gain(MixerGroup::Music), volume);
    std::erase_if(sent.Bus, [](const std::string& line) { return !line.starts_with("Ad"); });
    using testing::StartsWith;
    EXPECT_THAT(sent.Bus, ElementsAre(StartsWith("AdStarted"), StartsWith("AdImpressionFull"), StartsWith("AdClosed")));
    // The network gives no lifetime revenue: the bus leaves it out, Firebase and Adjust send it as 0.
    EXPECT_THAT(sent.Bus[1], Not(testing::HasSubstr("LifeTimeRevenue")));
    EXPECT_THAT(sent.Lines(AnalyticsSink::Firebase),
                testing::Contains(testing::AllOf(StartsWith("AdImpressionFull "),
                                                 testing::HasSubstr(R"("lifetime_revenue":0.0,"segment":"house")"))));
    // The network names a country and a segment, without which the full impression would not go out.
    EXPECT_THAT(sent.Lines(AnalyticsSink::Adjust),
                testing::Contains(testing::HasSubstr(R"("LifeTimeRevenue":"0","Segment":"house")")));
}

TEST_F(AdManagerTest, TheDailyLimitLastsThroughARestartAndEndsWithTheDay) {
    for (int view = 0; view < 3; ++view) {
        EXPECT_EQ(Ads().GetAdVisibilityState(PLACEMENT), Enable);
        Request();
        Watch();
    }
    KillGame();
    // Checked right after the kill, so the limit has to be known from the start and not only once
    // the backend has answered.
    EXPECT_EQ(Ads().GetAdVisibilityState(PLACEMENT), DisableForAdCount);
    RunFor(1.1);
    EXPECT_EQ(Ads().GetAdsLeftCount(PLACEMENT), 0);

    // Goes five seconds past the end of the day. The 40 questions asked over the next 20 frames
    // may cause one request for new data at most.
    Away(Ads().RemainingTime().TotalSeconds() + 5);
    Network.ForgetSent();
    for (int frame = 0; frame < 20; ++frame) {
        Ads().GetAdVisibilityState(PLACEMENT);
        Ads().GetAdVisibilityState(PLACEMENT);
        RunFrames(1);
    }
    EXPECT_LE(Network.Sent("request_GetAdPlacementData").size(), 1);
    EXPECT_EQ(Ads().GetAdsLeftCount(PLACEMENT), 3);
}

TEST_F(AdManagerTest, AVideoThatCannotBeShownOnlyCloses) {
    for (const AdCondition condition : {AdCondition::NoFill, AdCondition::FailsToShow}) {
        SetAds(condition);
        Request();
        // The caller hears that the ad is over but not that it succeeded, so nothing is paid and
        // the day's count stays at 0.
        EXPECT_THAT(std::exchange(Heard, {}), ElementsAre("closed"));
        EXPECT_TRUE(IsClear());
    }
    EXPECT_EQ(Ads().GetAdCount(PLACEMENT), 0);
}

TEST_F(AdManagerTest, OnlyAPermanentRemovalLiftsTheLimitAndNoneWorksOffline) {
    RemoveAds(RemoveAdsUseType::Consumable);
    EXPECT_EQ(Ads().GetAdVisibilityState(PLACEMENT), AdsFree);
    for (int claim = 0; claim < 4; ++claim)
        Request();
    // A temporary removal still keeps to three a day: the first three claims succeed at once,
    // without an ad to close, and the fourth is only closed.
    EXPECT_THAT(std::exchange(Heard, {}), ElementsAre("success", "success", "success", "closed"));
    EXPECT_EQ(Ads().GetAdVisibilityState(PLACEMENT), DisableForAdCount);
    EXPECT_FALSE(RequestInterstitial());

    RemoveAds(RemoveAdsUseType::Durable);
    EXPECT_EQ(Ads().GetAdVisibilityState(PLACEMENT), AdsFree);
    Request();
    SetNetwork(NetworkCondition::Off);
    Request();
    // The success came while online. Offline, even the permanent removal gets no more than the
    // close.
    EXPECT_THAT(Heard, ElementsAre("success", "closed"));
    EXPECT_TRUE(IsClear());
}

TEST_F(AdManagerTest, AClaimWithGemsGetsOneOfThreeAnswers) {
    Object listener;
    Ads().OnClaimAdWithHCSuccessEvent.Add(&listener, [this](const OnClaimAdWithHCSuccessEventArgs& e) {
        Heard.push_back(fmt::format("paid {}", e.TotalHcValue));
    });
    Ads().OnClaimAdWithHCNotEnoughHCEvent.Add(&listener, [this](const OnClaimAdWithHCNotEnoughHCEventArgs& e) {
        Heard.push_back(fmt::format("short {}", e.TotalHCValue));
    });
    Ads().OnClaimAdWithHCFailedEvent.Add(&listener, [this] { Heard.emplace_back("failed"); });
    for (size_t claim = 1; claim <= 4; ++claim) {
        if (claim == 3)
            Network.Fail("request_ClaimAdWithHC");
        if (claim == 4)
            Network.ReplyWithData("request_ClaimAdWithHC", "null");
        Ads().RequestCommand_ClaimAdWithHC(PLACEMENT);
        RunUntil([&] { return Heard.size() == claim; });
    }
    // A claim costs 20 gems. The first takes 30 down to 10, the second finds only 10 and leaves
    // them. An error and an answer without data both count as failed.
    EXPECT_THAT(Heard, ElementsAre("paid 10", "short 10", "failed", "failed"));
}

TEST_F(AdManagerTest, AnInterstitialCompletesOnceWhateverBecomesOfItAndThenCoolsDown) {
    const std::vector<Action> fates = {[this] { Watch(); }, [] { SetAds(AdCondition::FailsToShow); }};
    for (const Action& fate : fates) {
        ASSERT_TRUE(RequestInterstitial());
        fate();
        RunFor(1.5);
        EXPECT_THAT(std::exchange(Heard, {}), ElementsAre("done"));
        EXPECT_TRUE(IsClear());
        SetAds(AdCondition::Working);
        // 150 frames of half a second are 75 seconds, after which a new interstitial is still
        // refused. Another 16 seconds end the wait, which the request at the top of the next round
        // depends on.
        RunFrames(150, 0.5f);
        EXPECT_FALSE(RequestInterstitial());
        RunFrames(32, 0.5f);
    }
}

TEST_F(AdManagerTest, AnInterstitialThatTheServiceDeclinesStillCompletes) {
    SetAds(AdCondition::FailsToShow);
    // The first uses up the ad that was loaded.
    for (int request = 0; request < 2; ++request) {
        Ads().ShowInterstitialAd(
            AdPlacementName::NAVIGATION_ADS, [this] { Heard.emplace_back("done"); }, 0.1f);
        RunFor(0.3);
    }
    EXPECT_THAT(Heard, ElementsAre("done", "done"));
    EXPECT_TRUE(IsClear());
}

} // namespace
} // namespace vantrel
