/*
 * Follows what taps do to a worker: they make products, build up heat until the worker overheats,
 * and repair a malfunction. The fixture buys two workers and takes their minerals away, so
 * products and cash come from taps alone. The tests work on slot 1, the second worker, because the
 * malfunction strikes there. They read the click count, the heat image and the mechanical state,
 * which must not disturb one another.
 */
#include "WorkerTest.h"
#include "economy/idle/IdleCashManager.h"
#include "economy/taps/ClickUIConfig.h"
#include "economy/taps/ClickUIManager.h"
#include "engine/render/Image.h"
#include "support/game/SentAnalytics.h"

namespace vantrel {
namespace {

class WorkerTapTest : public WorkerTest {
protected:
    WorkerTapTest() {
        StartWith(2);
        Starve();
    }

    /// As quickly as taps count.
    void TapWorker(int times) {
        // The taps go to a point and not to a named button, so they can also be sent to a worker
        // that refuses them.
        const Vec2 centre = Find(Named("BtnProductSpawn", 1)).WorldBounds().Center();
        for (int i = 0; i < times; ++i) {
            Host().TapAt(centre);
            // Waits out the shortest time between two products, plus a small margin. At a top
            // speed of 5 a second that would be 0.2 + 0.02 seconds.
            RunFor(1 / Worker(1).CalculateNthLevelProductionSpeed(Worker(1).MaxLevel) + 0.02);
        }
    }

    static int Count() { return Controller(1).Model()->WorkerConsecutiveClickCount; }
    static float Heat() { return Station(1).Find("ImgHeatUp")->GetComponent<Image>()->Alpha(); }
    /// The tutorial's malfunction always strikes the second worker.
    static void BreakWorker() { Managers().ClickUI->ShowWorkerMalfunctionIndicatorForTutorial(); }
};

TEST_F(WorkerTapTest, ATapMakesAProductButNoFasterThanTheLastLevelWould) {
    Tap(Named("BtnProductSpawn", 1));
    // No time passes between the two taps, so the second comes too early and is dropped. The
    // single unit price at the end confirms it.
    Tap(Named("BtnProductSpawn", 1));
    RunFor(0.3);
    EXPECT_EQ(Controller(1).Products().size(), 1);
    EXPECT_NE(Controller(1).View()->Content().Scale, Vec2(1, 1));
    RunFor(2);
    EXPECT_EQ(Cash(), Worker(1).ProductDbo->UnitPrice);
}

TEST_F(WorkerTapTest, HeatOutlastsAShortPauseButNotALongOne) {
    TapWorker(4);
    EXPECT_FALSE(Shows(1, "ImgHeatUp"));
    RunFor(1.5);
    TapWorker(1);
    EXPECT_TRUE(Shows(1, "ImgHeatUp"));
    // The fifth tap in a row is the first to show heat. 25 taps make it full, so five give 5 / 25
    // = 0.2, and the pause of 1.5 seconds has cost nothing.
    EXPECT_FLOAT_EQ(Heat(), 0.2f);
    RunFor(3.6);
    EXPECT_EQ(Count(), 0);
    EXPECT_FALSE(Shows(1, "ImgHeatUp"));
}

TEST_F(WorkerTapTest, AnOverheatedWorkerRefusesTapsForFourSeconds) {
    TapWorker(25);
    EXPECT_EQ(Worker(1).MechState, WorkerMechState::WorkerHeatUp);
    EXPECT_FLOAT_EQ(Heat(), 1);
    Controller(1).HideWorkerClickIndicatorAnimation();
    // Hiding the click indicator resets a state of its own but must leave the overheating alone.
    EXPECT_EQ(Worker(1).MechState, WorkerMechState::WorkerHeatUp);
    TapWorker(2);
    // Refused taps are not counted either, so the count stays where the overheating began.
    EXPECT_EQ(Count(), 25);

    RunFor(4);
    EXPECT_EQ(Worker(1).MechState, WorkerMechState::None);
    EXPECT_EQ(Controller(1).View()->Content().Scale, Vec2(1, 1));
    TapWorker(1);
    EXPECT_EQ(Count(), 1);
}

TEST_F(WorkerTapTest, TheHandOfTheLoopLeavesAfterFiveSeconds) {
    Controller(1).ShowWorkerClickIndicatorAnimation(true);
    RunFor(4.9);
    EXPECT_TRUE(Shows(1, "Hand"));
    RunFor(0.2);
    EXPECT_FALSE(Shows(1, "Hand"));
    EXPECT_EQ(Worker(1).MechState, WorkerMechState::None);
}

// Uses the plain fixture, whose workers keep their minerals, because the reward is measured
// against the earning rate.
TEST_F(WorkerTest, TenTapsOfRepairPayTheMalfunctionsReward) {
    StartWith(2);
    Managers().ClickUI->ShowWorkerMalfunctionIndicatorForTutorial();
    for (int i = 0; i < 9; ++i) {
        RunFor(0.15);
        Tap("BtnFix");
    }
    RunFor(0.15);
    const double reward =
        Managers().IdleCash->GetEarningRate(true) * ClickUIConfig::WORKER_MALFUNCTION_SECTOR_CASH_REWARD;
    const double before = Cash();
    // Nine taps must not have paid anything yet. The tenth is then measured alone, with a tenth of
    // the reward allowed for cash that production earns meanwhile.
    ASSERT_LT(before, reward / 2);
    Tap("BtnFix");
    RunFor(0.15);
    EXPECT_NEAR(Cash() - before, reward, reward / 10);
}

TEST_F(WorkerTapTest, AMalfunctionClearsTheHeatAndOnlyItsRepairClearsIt) {
    TapWorker(6);
    // Starts listening after the heating taps, so the counts below cover the malfunction alone.
    SentAnalytics sent;
    BreakWorker();
    EXPECT_EQ(Count(), 0);
    // Showing and hiding the click indicator must neither replace the malfunction nor end it.
    Controller(1).ShowWorkerClickIndicatorAnimation(true);
    Controller(1).HideWorkerClickIndicatorAnimation();
    RunFor(4.5);
    EXPECT_EQ(Worker(1).MechState, WorkerMechState::WorkerMalfunction);
    // The bubble comes first and gives way to the hand between 4.5 and 6.5 seconds after the
    // breakdown.
    EXPECT_TRUE(Shows(1, "Bubble"));
    EXPECT_FALSE(Shows(1, "Hand"));
    RunFor(2);
    EXPECT_FALSE(Shows(1, "Bubble"));
    EXPECT_TRUE(Shows(1, "Hand"));

    for (int i = 0; i < 10; ++i) {
        Tap("BtnFix");
        RunFor(0.15);
    }
    EXPECT_EQ(Worker(1).MechState, WorkerMechState::None);
    EXPECT_FALSE(Shows(1, "BtnFix"));
    const std::vector<std::string> names = sent.Names(AnalyticsSink::Firebase);
    EXPECT_EQ(std::ranges::count(names, "MalfunctionAppear"), 1);
    EXPECT_EQ(std::ranges::count(names, "MalfunctionClick"), 10);
    EXPECT_THAT(sent.Lines(AnalyticsSink::Firebase),
                testing::Contains(testing::StartsWith(
                    R"(MalfunctionComplete {"sector_id":"1","factory_id":"1","worker_id":"2","click_count":10,)")));
    RunFor(2.1);
    EXPECT_FALSE(Shows(1, "Screws"));
    EXPECT_EQ(Controller(1).View()->Content().Scale, Vec2(1, 1));
}

} // namespace
} // namespace vantrel
