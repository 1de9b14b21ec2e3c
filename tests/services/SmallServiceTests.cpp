/*
 * Covers four small areas, each from its service or platform call to the visible effect: saved
 * test variants and the strategies chosen from them, the claw indicator, the haptic setting and
 * the review flow.
 */
#include "engine/input/Device.h"
#include "platform/haptics/Haptics.h"
#include "platform/review/AppReview.h"
#include "services/abtesting/ABStrategySelectors.h"
#include "services/abtesting/ABTestingService.h"
#include "services/haptics/HapticService.h"
#include "support/game/BackendTest.h"

namespace vantrel {
namespace {

using ABStrategySelectorFactory::Create;
using ABTestingTest = BackendTest;
using HapticServiceTest = BackendTest;
using AppReviewTest = BackendTest;

TEST_F(ABTestingTest, AVariantIsSavedAtTheEndAndItsStrategyOutlastsItsCondition) {
    ABTestingService& tests = *Services().ABTesting;
    // Looks the record up anew at each call, as Begin may have replaced it.
    const auto tutorial = [&] { return tests.GetABTestingDbo<ABTutorialDbo>(ABTestingId::Tutorial); };
    tests.Begin();
    EXPECT_FALSE(tests.AllowSendActivationEvent<ABTutorialDbo>(ABTestingId::Tutorial));
    EXPECT_FALSE(Create<ABTutorialStrategySelector>().HasStrategy());

    tutorial()->Enabled = false;
    // End writes the change and the following Begin reads it back; the strategy appears only after
    // this pair.
    tests.End();
    tests.Begin();
    EXPECT_TRUE(Create<ABTutorialStrategySelector>().HasStrategy());
    OpenFactory(1);
    // Create hands out a selector that keeps its first choice, so the opened factory does not take
    // the strategy away.
    EXPECT_TRUE(Create<ABTutorialStrategySelector>().HasStrategy());

    ABTutorialStrategySelector nextRun;
    // A selector of its own decides afresh, and with a worker at hand the condition no longer
    // holds.
    nextRun.Init();
    EXPECT_FALSE(nextRun.HasStrategy());
}

TEST_F(ABTestingTest, TheClawIndicatorShowsFromTheFirstWorkerUntilTheThird) {
    Services().ABTesting->Begin();
    Node& indicator = Root().AddChild("Indicator");
    for (const int workers : {0, 1, 2, 3}) {
        OpenFactory(workers);
        Create<ABClawMachinev2StrategySelector>().ChangeMiniGameIndicatorState(indicator, Worker(2));
        // The node is never removed here, so a null from Find means that it is hidden. It is
        // missing with no worker, found with one and two, and missing again with three.
        EXPECT_EQ(App().Scene().Find("Indicator") != nullptr, workers == 1 || workers == 2) << workers;
    }
}

TEST_F(HapticServiceTest, TheStoredSettingDecidesAtTheStart) {
    int pulses = 0;
    App().Provided<Haptics>().OnPlayed.Add(this, [&] { ++pulses; });
    HapticService& haptic = *Services().Haptic;
    haptic.Begin();
    haptic.PlaySuccessHaptic();
    haptic.SetHapticSetting(false);
    // The second Begin reads the setting that was just stored. Had it gone back to a default of
    // on, two pulses would be counted.
    haptic.Begin();
    haptic.PlaySuccessHaptic();
    EXPECT_EQ(pulses, 1);
}

TEST_F(AppReviewTest, TheFlowOpensTheStorePage) {
    std::optional<ReviewErrorCode> result;
    AppReview::RequestReviewInfo("https://vantrel.example/download", [&](ReviewErrorCode, const ReviewInfo& info) {
        AppReview::LaunchReviewFlow(info, [&](ReviewErrorCode code) { result = code; });
    });
    // Both answers arrive in later frames: the first brings the info that the launch needs, the
    // second the result.
    RunFrames(2);
    EXPECT_EQ(result, ReviewErrorCode::NoError);
    EXPECT_EQ(Device::Instance().LastOpenedUrl(), "https://vantrel.example/download");
}

} // namespace
} // namespace vantrel
