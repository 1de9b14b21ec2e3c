/*
 * Plays the event in which the planet turns into a ball to be tapped until its bar is full. The
 * fixture makes the event overdue before the game starts and collects each payout as it is
 * announced, so tests can tell one payment from two. From there they follow the three ways out: a
 * full bar with a doubled reward, a bar that drains unfinished, and an offer left to lapse.
 */
#include "data/RepositoryManager.h"
#include "data/player/ClickRepository.h"
#include "economy/idle/IdleCashManager.h"
#include "economy/taps/ClickUIManager.h"
#include "engine/ui/Slider.h"
#include "world/PlanetMenuTest.h"

namespace vantrel {
namespace {

using testing::Contains;

class WorldClickTest : public PlanetMenuTest {
protected:
    /// An event that is long overdue starts with the planet.
    void StartEvent() {
        StartWith(2, 0, [] { Record().NextEventTime = DateTime::UtcNow().AddSeconds(-3000); });
        Managers().ClickUI->OnWorldClickIndicatorWorldClickGiveRewardEvent.Add(
            this,
            [this](const WorldClickIndicatorWorldClickGiveRewardEventArgs& e) { Paid.push_back(e.SectorCashCount); });
        // Gives the overdue event time to appear, so that the ball can be tapped as soon as this
        // returns.
        RunFor(0.6);
    }

    void TapBall(int times) {
        for (int i = 0; i < times; ++i)
            Tap("BtnWorld");
    }

    static WorldClickDbo& Record() { return *Repositories().Click->GetClickDbo<WorldClickDbo>(ClickId::WorldClick); }
    static float Bar() { return Find("WorldClick/Progress").GetComponent<Slider>()->Value(); }
    static float PlanetScale() { return Find("PlanetContainer").Scale.X; }

    std::vector<double> Paid;
};

TEST_F(WorldClickTest, AFullBarPaysASecondLaterAndAVideoPaysAgain) {
    StartEvent();
    SentAnalytics sent;
    const double prize = Managers().IdleCash->GetIdleCash(true) * 10 * 120;
    ASSERT_GT(prize, 0);

    TapBall(22);
    // The last tap fills the bar but does not pay by itself. The reward follows about a second
    // later.
    EXPECT_TRUE(Paid.empty());
    ASSERT_TRUE(RunUntil([&] { return !Paid.empty(); }, 1.1));
    EXPECT_NEAR(Paid.at(0), prize, prize * 1e-9);
    EXPECT_GE(Cash(), Paid.at(0));
    EXPECT_THAT(sent.Names(AnalyticsSink::Firebase), Contains("WorldClickTapStart").Times(1));
    EXPECT_THAT(sent.Lines(AnalyticsSink::Firebase), Contains(testing::HasSubstr(R"("click_count":22)")));

    RunFor(1.9);
    // The ball has left and the offer has not come yet. In between the planet is back at its full
    // size.
    EXPECT_FALSE(Sees("WorldClick") || Sees("BtnGet2x"));
    EXPECT_EQ(PlanetScale(), 1);
    RunFor(0.5);
    Tap("BtnGet2x");
    RunFor(6);
    Tap("BtnCloseAd");
    RunFor(1);
    // The video adds a second payout to the first and uses up the offer.
    EXPECT_EQ(Paid.size(), 2u);
    EXPECT_FALSE(Sees("BtnGet2x"));
}

TEST_F(WorldClickTest, TheBarDrainsAndAnUnfinishedEventPaysNothing) {
    StartEvent();
    TapBall(10);
    RunFor(3);
    const float earlier = Bar();
    RunFor(2);
    // The bar loses 0.02 a second. Comparing two moments leaves out how far the ten taps had
    // filled it.
    EXPECT_NEAR(earlier - Bar(), 0.04, 0.002);
    // The planet is shrunk to nothing while the ball stands in its place, and must return even
    // when the event fails.
    EXPECT_EQ(PlanetScale(), 0);
    // The hand invites a player who has stopped tapping for five seconds, and is gone again by the
    // tenth.
    EXPECT_TRUE(Sees("WorldClick/HandContainer"));
    RunFor(5);
    EXPECT_FALSE(Sees("WorldClick/HandContainer"));

    ASSERT_TRUE(RunUntil([] { return !Sees("WorldClick"); }, 11));
    RunFor(3);
    EXPECT_TRUE(Paid.empty());
    EXPECT_FALSE(Sees("BtnGet2x"));
    EXPECT_EQ(PlanetScale(), 1);

    // Makes the next event count as the player's first again, so that its hint comes back.
    Record().DidInitialEventHappen = false;
    Managers().ClickUI->StartWorldClickEvent();
    EXPECT_EQ(Bar(), 0);
    RunFor(5.5);
    EXPECT_TRUE(Sees("WorldClick/Hint"));
    RunFor(1);
    EXPECT_FALSE(Sees("WorldClick/Hint"));
}

TEST_F(WorldClickTest, TheOfferLapsesAndAnEarlyFinishLeavesThePlanetInView) {
    StartEvent();
    Managers().ClickUI->FinishWorldClickEvent(true);
    RunFor(7.8);
    EXPECT_TRUE(Sees("BtnGet2x"));
    // This brings the wait to 8.2 seconds. The offer stood at 7.8, so it lapses after about eight.
    RunFor(0.4);
    EXPECT_FALSE(Sees("BtnGet2x"));
    EXPECT_EQ(PlanetScale(), 1);
}

} // namespace
} // namespace vantrel
