/*
 * Follows a product's research from the request that starts it to the single level it brings, by
 * waiting, by advertisements or by gems. The backend has the last word: the countdown reaching
 * zero only leads to a question, and the level rises once the backend confirms. Most of the gem
 * tests disturb the replies or the connection and then compare the gems in the game with those the
 * backend holds, to show that a skip is paid for once and delivered once.
 */
#include "economy/currency/CurrencyManager.h"
#include "economy/research/ResearchProductManager.h"
#include "support/game/GameTest.h"
#include "support/game/SentAnalytics.h"

#include <gmock/gmock.h>

namespace vantrel {
namespace {

using enum ProductResearchFailReason;
using testing::Contains;
using testing::ElementsAre;
using testing::Pair;

constexpr auto START = "request_StartResearchProduct_v2";
constexpr auto IS_COMPLETED = "request_IsResearchProductCompleted_v2";
constexpr auto SKIP_WITH_AD = "request_SkipResearchProductWithAd_v2";
constexpr auto SKIP_WITH_GEMS = "request_SkipResearchProductWithHC_v2";
/// A first research takes this long, and costs a gem a minute to skip.
constexpr double HOUR = 3600;

class ResearchTest : public GameTest {
protected:
    static ResearchProductManager& Research() { return *Managers().Research; }
    static const Shared<ProductDbo>& Product(int worker = 0) { return Worker(worker).ProductDbo; }
    static int Gems() { return Managers().Currency->HardCurrencyValue(); }

    // The research begins only when the backend has answered, hence the wait. A failed assertion
    // here leaves this helper but not the calling test.
    void StartResearching(int gems = 0) {
        StartGame({.Gems = gems});
        Research().StartResearch_Request(Product());
        ASSERT_TRUE(RunUntil([] { return Research().IsResearchInProgress(); }));
    }

    // Takes about seven seconds of game time, which also run off the countdown: six until the
    // close button is tapped and one for the answer to arrive.
    void WatchAd() {
        Research().SkipWith_Ad({}, {}, {});
        RunFor(6);
        Tap("BtnCloseAd");
        RunFor(1);
    }

    bool ReachesLevel(int level, int worker = 0) {
        return RunUntil([=] { return Product(worker)->Level == level; }, 60);
    }
};

TEST_F(ResearchTest, CountsDownAcrossARestartAndRaisesTheLevelOnce) {
    StartResearching();
    Research().StartResearch_Request(Product(1));
    // While one research runs, the start of another is refused before any request is sent.
    EXPECT_EQ(Network.Sent(START).size(), 1);

    KillGame(HOUR - 10);
    ASSERT_EQ(Research().ResearchingProductDbo(), Product());
    // Ten seconds were left at the kill; the range of 6 to 10 allows for the time that starting
    // again takes.
    EXPECT_NEAR(Research().TimerCounter(), 8, 2);
    SentAnalytics sent;
    ASSERT_TRUE(ReachesLevel(2));
    EXPECT_FALSE(Research().IsResearchInProgress());
    EXPECT_THAT(sent.Names(AnalyticsSink::Firebase), Contains("ProductResearchCompleted"));

    // The second start finds the research finished and must not raise the level again.
    KillGame();
    RunFor(1);
    EXPECT_EQ(Product()->Level, 2);
    EXPECT_FALSE(Product()->IsResearching());
}

TEST_F(ResearchTest, KeepsAskingUntilTheBackendConfirmsAndComplainsOnce) {
    StartResearching();
    int complaints = 0;
    Research().OnResearchProductIsCompletedFailEvent.Add(this, [&] { ++complaints; });

    Network.Fail(IS_COMPLETED);
    // The countdown ends about 1.5 seconds after the return, so the questions fall within the 9
    // seconds of errors and the 5 of refusals that follow.
    Away(HOUR - 1.5);
    RunFor(9);
    Network.ReplyWithData(IS_COMPLETED, R"({"IsCompleted": false})");
    RunFor(5);
    EXPECT_EQ(Network.Sent(IS_COMPLETED).size(), 3);
    // Three questions went unconfirmed, by errors and by a plain no, yet the listener hears of it
    // once.
    EXPECT_EQ(complaints, 1);
    EXPECT_TRUE(Product()->IsResearching());
    EXPECT_EQ(Research().TimerCounter(), 0);

    Network.Heal();
    EXPECT_TRUE(ReachesLevel(2));
}

TEST_F(ResearchTest, EachAdThatTheBackendCountsTakesHalfAnHourOff) {
    StartResearching();
    int failures = 0;
    Research().OnResearchProductSkipWithAdFailEvent.Add(this, [&] { ++failures; });
    // A reply without data means that the advertisement was not counted, so neither the count nor
    // the countdown may profit from it.
    Network.ReplyWithData(SKIP_WITH_AD, "null");
    WatchAd();
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(Product()->SkippedAdCount, 0);

    Network.Heal();
    WatchAd();
    // The tolerance covers the two advertisements watched so far, about 14 seconds in all.
    EXPECT_NEAR(Research().TimerCounter(), HOUR / 2, 20);
    RestartGame();
    EXPECT_EQ(Product()->SkippedAdCount, 1);

    // The second counted half hour uses up what is left of the hour, so this one completes the
    // research.
    WatchAd();
    EXPECT_EQ(Product()->Level, 2);
    EXPECT_FALSE(Research().IsResearchInProgress());
}

TEST_F(ResearchTest, GemsBuyAnotherProductOutrightOrTheRestOfTheWait) {
    StartResearching(200);
    RestartGame(HOUR / 2);
    SentAnalytics sent;

    Research().SkipWith_HardCurrency_Request(Product(1), {});
    ASSERT_TRUE(ReachesLevel(2, 1));
    // The other product costs the full hour, 60 of the 200 gems, and the running research goes on
    // counting down beside it.
    EXPECT_EQ(Gems(), 140);
    const double left = Research().TimerCounter();
    RunFor(2);
    EXPECT_LT(Research().TimerCounter(), left);

    // A little under half an hour is left, and the price is still 30 gems, which takes 140 down to
    // 110.
    EXPECT_EQ(Research().CalculateSkipWith_HardCurrencyPrice(*Product(), true), 30);
    Research().SkipWith_HardCurrency_Request(Product(), {});
    ASSERT_TRUE(ReachesLevel(2));
    EXPECT_EQ(Gems(), 110);
    EXPECT_EQ(BackendGems(), 110);
    EXPECT_THAT(sent.Names(AnalyticsSink::Firebase),
                testing::IsSupersetOf({"ProductResearchGetNow", "ProductResearchSkipped"}));
}

TEST_F(ResearchTest, AFailedGemSkipSaysWhyAndLeavesTheResearchAsItWas) {
    StartResearching(5);
    std::vector<std::pair<ProductResearchFailReason, int>> failures;
    Research().OnResearchProductSkipWithHCFailEvent.Add(this, [&](const ResearchProductSkipWithHCFailEventArgs& args) {
        failures.emplace_back(args.Reason, args.RequiredHC);
    });

    Research().SkipWith_HardCurrency_Request(Product(1), {});
    RunFrames(3);
    Network.ReplyWithData(SKIP_WITH_GEMS, "null");
    Research().SkipWith_HardCurrency_Request(Product(1), {});
    RunFrames(3);
    // The player has five gems both times, so the second failure shows that the reply decides and
    // not a check before sending. A reply without data counts as NoInternet and names no price.
    EXPECT_THAT(failures, ElementsAre(Pair(NotEnoughHC, 60), Pair(NoInternet, 0)));

    Away(HOUR);
    ASSERT_TRUE(ReachesLevel(2));
    EXPECT_EQ(Product(1)->Level, 1);
    EXPECT_EQ(Gems(), 5);
}

TEST_F(ResearchTest, AGemSkipWhoseAnswerIsLostIsStillPaidAndDelivered) {
    StartResearching(100);
    Network.DropReply(SKIP_WITH_GEMS);
    Research().SkipWith_HardCurrency_Request(Product(), {});

    ASSERT_TRUE(ReachesLevel(2));
    RunFor(1);
    // The backend took 60 gems although its answer never arrived; the game has to find that out
    // and take the same 60, once.
    EXPECT_EQ(Gems(), 40);
    EXPECT_EQ(BackendGems(), 40);
}

TEST_F(ResearchTest, AGemSkipWhoseAnswerWentWithAKillIsNotPaidForAgain) {
    StartResearching(100);
    Network.DropReply(SKIP_WITH_GEMS);
    Research().SkipWith_HardCurrency_Request(Product(), {});
    // One frame lets the request leave before the kill; the backend then has the payment and the
    // game knows nothing of it.
    RunFrames(1);
    // A start without the network cannot learn that the research is over.
    SetNetwork(NetworkCondition::Off);
    KillGame(5);
    SetNetwork(NetworkCondition::On);
    Network.Heal();
    RunFor(70);
    ASSERT_TRUE(Product()->IsResearching());

    // Logged in again, it tries once more, and the backend has nothing left to skip.
    Research().SkipWith_HardCurrency_Request(Product(), {});
    ASSERT_TRUE(ReachesLevel(2));
    RunFor(1);
    EXPECT_EQ(Gems(), 40);
    EXPECT_EQ(BackendGems(), 40);
}

TEST_F(ResearchTest, AGemSkipThatIsOvertakenByTheQuestionRaisesOneLevel) {
    StartResearching(100);
    Network.DropReply(SKIP_WITH_GEMS);
    Research().SkipWith_HardCurrency_Request(Product(), {});
    RunFrames(3);
    // Asks about completion while the skip is still unanswered, so the level comes from this
    // answer and the skip's own result arrives later.
    Research().IsResearchCompleted_Request(false);
    ASSERT_TRUE(ReachesLevel(2));

    Network.Heal();
    // The late settlement takes the gems but must not deliver a second level.
    ASSERT_TRUE(RunUntil([] { return Gems() == 40; }));
    EXPECT_EQ(Product()->Level, 2);
}

TEST_F(ResearchTest, AFlakyConnectionLeavesTheGemsAsTheBackendHasThem) {
    StartResearching(100);
    SetNetwork(NetworkCondition::Flaky);
    // Each try may last a minute, and the price falls with the time left, so the test compares
    // with the backend's balance and not with a fixed sum.
    for (int tries = 0; tries < 10 && Product()->Level == 1; ++tries) {
        Research().SkipWith_HardCurrency_Request(Product(), {});
        ReachesLevel(2);
    }
    SetNetwork(NetworkCondition::On);
    EXPECT_TRUE(RunUntil([] { return Gems() < 100; }));
    EXPECT_EQ(Gems(), BackendGems());
    EXPECT_EQ(Product()->Level, 2);
}

} // namespace
} // namespace vantrel
