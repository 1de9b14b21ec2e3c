/*
 * Checks how game opens, sessions and online time are counted for a player. The tests start the
 * game, leave it for a chosen time or reload the sector, and then read the counters through the
 * manager or straight from the player's record.
 */
#include "data/player/PlayerRepository.h"
#include "economy/player/PlayerManager.h"
#include "support/game/GameTest.h"
#include "support/game/SentAnalytics.h"

#include <gmock/gmock.h>

namespace vantrel {
namespace {

using testing::Contains;
using testing::HasSubstr;

class PlayerCountersTest : public GameTest {
protected:
    static PlayerDbo& Player() { return *Repositories().Player->DboCollection().Player; }
    static int Sessions() { return Managers().Player->GetSessionCountAfterProductTutorial(); }

    void Reload() {
        Game::Instance().ChangeSector("1");
        ASSERT_TRUE(RunUntil([] { return !Game::Instance().SectorChangeProcessInProgress(); }));
    }
};

TEST_F(PlayerCountersTest, AStartOrHalfAnHourAwayIsASession) {
    StartGame();
    EXPECT_EQ(Managers().Player->GetGameOpenCount(), 1);
    Away(29 * 60);
    Reload();
    EXPECT_EQ(Sessions(), 1);
    Away(30 * 60);
    RestartGame();
    // The three are the first start, the absence of a full 30 minutes and the restart; the 29
    // minutes and the reload added none.
    EXPECT_EQ(Sessions(), 3);
    EXPECT_EQ(Managers().Player->GetGameOpenCount(), 2);
}

TEST_F(PlayerCountersTest, PlayTimeIsCountedInTheRecordThatAReloadBrings) {
    StartGame({.Prepare = [] { OpenFactory(1); }});
    Reload();
    SentAnalytics sent;
    // Written after the reload, so the step can only follow if counting goes on in the record that
    // the reload brought.
    Player().OnlineTimeCounter = 118;
    RunFor(3);

    EXPECT_EQ(Player().OnlineTimeCounterStep, 1);
    EXPECT_THAT(sent.Names(AnalyticsSink::Firebase), Contains("InternetConnectedPassedTime"));
    EXPECT_THAT(sent.Bus, Contains(HasSubstr("EarningRateBoost")));
}

TEST_F(PlayerCountersTest, NothingIsCountedDuringTheCoreTutorial) {
    StartGame({.IsPastTutorial = false});
    RunFor(1);
    EXPECT_EQ(Player().OnlineTimeCounter, 0);
    EXPECT_EQ(Sessions(), 0);
}

} // namespace
} // namespace vantrel
