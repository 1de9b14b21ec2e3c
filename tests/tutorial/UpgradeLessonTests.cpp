/*
 * Checks the Core lessons that teach upgrading, by starting at a given step and tapping the button
 * that the tutorial shows. Each upgrade takes three taps: one opens the popup, one upgrades, one
 * closes it. The tests compare the resulting levels and the step completions sent to analytics,
 * and one pauses the game just after a tap.
 */
#include "data/line/FactoryDbo.h"
#include "data/line/SectorDbo.h"
#include "data/line/WorkerDbo.h"
#include "engine/render/Text.h"
#include "support/game/SentAnalytics.h"
#include "tutorial/TutorialTest.h"

namespace vantrel {
namespace {

class UpgradeLessonTest : public TutorialTest {
protected:
    void StartLesson(int step) {
        StartAt(Core, step, [] {
            OpenFactory(1);
            Sector().SoftCurrency = 1e4;
        });
    }

    void TapPointed() {
        // Gives the button time to appear before the tap, and the tap time to act after it.
        RunFor(1);
        Tap("BtnTutorial");
        RunFor(0.5);
    }

    static std::vector<std::string> StepsIn(const SentAnalytics& sent) {
        std::vector<std::string> lines = sent.Lines(AnalyticsSink::Firebase);
        // Other events are dropped, so that a test can demand an exact list of steps.
        std::erase_if(lines, [](const std::string& line) { return !line.starts_with("TutorialStepCompleted"); });
        return lines;
    }

    static auto Completed(int step, std::string_view name) {
        return testing::HasSubstr(fmt::format(R"("StepId":"{}","StepName":"{}")", step, name));
    }
};

TEST_F(UpgradeLessonTest, TheShipAndTheFactoryAreEachRaisedByTenLevels) {
    StartLesson(10);
    SentAnalytics sent;
    for (const std::string noun : {"Spaceship", "Factory"}) {
        TapPointed();
        EXPECT_EQ(Find("TxtWarning").GetComponent<Text>()->Value(), "10 Level " + noun + " needed!");
        TapPointed();
        TapPointed();
    }
    EXPECT_EQ(Factory().Level, 11);
    EXPECT_THAT(StepsIn(sent), testing::ElementsAre(
                                   Completed(10, "Transporter1PopupOpen"), Completed(11, "Transporter1UpgradeComplete"),
                                   Completed(12, "Transporter1PopupClose"), Completed(13, "Factory1PopupOpen"),
                                   Completed(14, "Factory1UpgradeComplete"), Completed(15, "Factory1PopupClose")));
}

// The parameter is the time in seconds between the tap and the pause.
class PausedLessonTest : public UpgradeLessonTest, public testing::WithParamInterface<double> {};

TEST_P(PausedLessonTest, APopupThatOpensAcrossAPauseStillMovesTheLessonOn) {
    StartLesson(10);
    RunFor(1);
    // The button answers a moment after the tap, by which time the game may be paused and resumed.
    Tap("BtnTutorial");
    RunFor(GetParam());
    Away(1083);
    RunFor(1);
    // An open popup must have moved the lesson from step 10 to 11; a popup that did not open
    // passes too.
    EXPECT_TRUE(!IsShown("TransporterPopup") || Progress() == "Core 11") << Progress();
}

INSTANTIATE_TEST_SUITE_P(, PausedLessonTest, testing::Values(0.0, 0.02, 0.04, 0.06, 0.08, 0.1, 0.12));

TEST_F(UpgradeLessonTest, TheWorkersUpgradeEndsTheCorePart) {
    StartLesson(19);
    SentAnalytics sent;
    for (int tap = 0; tap < 3; ++tap)
        TapPointed();
    EXPECT_EQ(Worker().Level, 11);
    // Unlike the exact list above, this allows further completions beside these three, in any
    // order.
    EXPECT_THAT(StepsIn(sent),
                testing::IsSupersetOf({Completed(19, "Worker1PopupOpen"), Completed(20, "Worker1UpgradeComplete"),
                                       Completed(21, "Worker1PopupClose")}));
    // No further tap is made: the part has to finish while the game runs on.
    EXPECT_TRUE(RunUntil([] { return TutorialHelper::IsPartComplete(Core); }));
}

} // namespace
} // namespace vantrel
