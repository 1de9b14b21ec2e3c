/*
 * Takes the second sector from available through processing to unlocked, with cash for the start
 * and either waiting or gems for the end. The game asks the backend when the countdown is over,
 * and the sector stays in processing until that is confirmed. The tests cut in with kills,
 * restarts, lost replies and a flaky network, and then check the state, the cash and the gems, the
 * latter also against the backend's balance. A last test covers the download that comes before a
 * sector is available.
 */
#include "backend/protocol/PFCommandFunctionNames.h"
#include "data/line/SectorRepository.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/sectors/SectorManager.h"
#include "platform/backend/BackendClient.h"
#include "shell/ManagerContainer.h"
#include "support/game/GameTest.h"

namespace vantrel {
namespace {

constexpr std::string_view START = PFCommandFunctionNames::SectorUnlockProcess_Start;
constexpr std::string_view QUERY = PFCommandFunctionNames::SectorUnlockProcess_IsCompleted;
constexpr std::string_view SKIP = PFCommandFunctionNames::SectorUnlockProcess_SkipWithHC;

class SectorUnlock : public GameTest {
protected:
    static constexpr int GEMS = 500;

    /// With exactly the cash for the second sector.
    SectorUnlock() {
        StartGame({.Gems = GEMS, .Prepare = [] { Sector(1).SoftCurrency = Sector(2).UnLockPrice; }});
    }

    static SectorManager& Sectors() { return *Managers().Sector; }
    static Shared<SectorDbo> Second() { return Repositories().Sector->GetSectorDbo("2"); }
    static int Gems() { return Managers().Currency->HardCurrencyValue(); }

    // Waits in game time, so the limit also says how soon the state must come; the result is false
    // when it does not.
    bool Reaches(SectorState state, double limitSeconds = 2) {
        return RunUntil([state] { return Second()->State == state; }, limitSeconds);
    }

    // The request only reports that it was sent; the state changes with the reply. Afterwards the
    // cash is spent and the full skip price is 60 gems.
    void Start() {
        ASSERT_TRUE(Sectors().StartUnlockProcess_Request(Second()));
        ASSERT_TRUE(Reaches(SectorState::Processing));
    }
};

TEST_F(SectorUnlock, IsPaidOnceAndEndsByWaitingAcrossACrash) {
    Start();
    EXPECT_EQ(Sector(1).SoftCurrency, 0);
    // Gives the price back, so that a second start would have something to take if it were not
    // refused.
    Sector(1).SoftCurrency = Second()->UnLockPrice;
    Sectors().StartUnlockProcess_Request(Second());
    RunFrames(3);
    // At least the price, not exactly it, since earnings may be added while the frames run.
    EXPECT_GE(Sector(1).SoftCurrency, Second()->UnLockPrice);

    KillGame(Second()->GetUnlockDuration() - 20);
    EXPECT_EQ(Second()->State, SectorState::Processing);
    EXPECT_LT(Second()->UnLockTimeLeft, 20);
    // Less than 20 seconds are left and the skip still costs one gem, so the price does not fall
    // to zero before the end.
    EXPECT_EQ(Second()->SkipWithHCCount, 1);
    int countdownEnds = 0;
    Sectors().OnProcessingTimerCompleteEvent.Add(this, [&] { ++countdownEnds; });
    ASSERT_TRUE(Reaches(SectorState::UnLocked, 21));
    EXPECT_EQ(countdownEnds, 1);
    EXPECT_TRUE(Sectors().UnlockSectorProcessDboList().empty());

    // Another kill shows that the unlocked state was saved, and that waiting to the end cost no
    // gems.
    KillGame();
    EXPECT_EQ(Second()->State, SectorState::UnLocked);
    EXPECT_EQ(Gems(), GEMS);
}

TEST_F(SectorUnlock, CostsNothingWhenRefusedOrFailed) {
    int failures = 0;
    Sectors().OnSectorUnlockProcessStartFailedEvent.Add(this, [&] { ++failures; });
    const double price = Second()->UnLockPrice;
    Network.Fail(START);
    // True means only that the request went out. The failure arrives later by event, and the cash
    // must be there again.
    EXPECT_TRUE(Sectors().StartUnlockProcess_Request(Second()));
    RunFrames(3);
    EXPECT_EQ(failures, 1);
    EXPECT_GE(Sector(1).SoftCurrency, price);

    Sector(1).SoftCurrency = price / 2;
    EXPECT_FALSE(Sectors().StartUnlockProcess_Request(Second()));
    Sector(1).SoftCurrency = price;
    SetNetwork(NetworkCondition::Off);
    EXPECT_FALSE(Sectors().StartUnlockProcess_Request(Second()));
    // Too little cash and a missing network are both refused before sending, so the failed first
    // try remains the only request.
    EXPECT_EQ(Network.Sent(START).size(), 1u);
    EXPECT_EQ(Second()->State, SectorState::Available);
}

TEST_F(SectorUnlock, AsksAgainAfterANoAnErrorAndATimeOut) {
    Start();
    Network.ReplyWithData(QUERY, R"({"SectorId": "2", "IsCompleted": false})");
    // The countdown is over on return, so the game asks at once and, after the no, a second time
    // within the five seconds.
    Away(Second()->GetUnlockDuration() + 1);
    RunFor(5);
    EXPECT_EQ(Network.Sent(QUERY).size(), 2u);

    Network.Heal();
    Network.Fail(QUERY);
    RunFor(3);
    EXPECT_EQ(Network.Sent(QUERY).size(), 3u);

    Network.Heal();
    Network.Drop(QUERY);
    RunFor(15);
    EXPECT_EQ(Second()->State, SectorState::Processing);
    // With the questions dropped the countdown rests at zero and the sector stays closed; time
    // alone does not unlock it.
    EXPECT_EQ(Second()->UnLockTimeLeft, 0);
    Network.Heal();
    EXPECT_TRUE(Reaches(SectorState::UnLocked, 10));
}

TEST_F(SectorUnlock, IsSkippedAtThePriceShownAfterARestart) {
    Start();
    // At a gem a minute the full 60 has fallen to 30. The extra ten seconds put the time left just
    // below 30 minutes, so the few seconds around a restart do not change the price.
    RestartGame(30 * 60 + 10);
    ASSERT_EQ(Second()->SkipWithHCCount, 30);
    ASSERT_TRUE(Sectors().UnlockProcessSkipWithHardCurrencyRequest(Second(), false));
    ASSERT_TRUE(Reaches(SectorState::UnLocked));
    EXPECT_EQ(Gems(), GEMS - 30);
    EXPECT_EQ(BackendGems(), Gems());
}

TEST_F(SectorUnlock, OneBegunOnAnotherDeviceShowsAtTheNextStartWithItsTimeLeftAndIsNotPaidAgain) {
    // This device's documents never saw the starts: the second sector is still for sale, the third locked.
    const auto third = [] { return Repositories().Sector->GetSectorDbo("3"); };
    CallBackend(START, R"({"SectorId": "3"})");
    // Passing the third sector's whole duration before the second begins leaves the backend with
    // one unlock that has ended and one that is running.
    Clock.Advance(third()->GetUnlockDuration() + 5);
    CallBackend(START, R"({"SectorId": "2"})");
    KillGame(60);

    EXPECT_EQ(Second()->State, SectorState::Processing);
    // The minute away is counted from the start that the backend knows, as the game itself never
    // made one.
    EXPECT_NEAR(Second()->UnLockTimeLeft, Second()->GetUnlockDuration() - 60, 2);
    // One that the backend holds ended is shown done.
    ASSERT_TRUE(RunUntil([&] { return third()->State == SectorState::UnLocked; }, 3));
    // A tap on the unlock, as on a menu drawn before, takes nothing either.
    Sectors().StartUnlockProcess_Request(Second());
    RunFrames(3);
    // Comes back just as the countdown ends, so only the backend's confirmation is left to wait
    // for.
    KillGame(Second()->UnLockTimeLeft);
    ASSERT_TRUE(Reaches(SectorState::UnLocked, 3));
    EXPECT_GE(Sector(1).SoftCurrency, Second()->UnLockPrice);
}

TEST_F(SectorUnlock, AFailedSkipSaysWhyAndAFreeOneNeedsNoGems) {
    Start();
    std::vector<std::pair<SectorUnlockFailReason, int>> failures;
    Sectors().OnUnlockProcessSkipWithHardCurrencyFailedEvent.Add(
        this, [&](const SectorUnlockProcessSkipWithHardCurrencyFailedEventArgs& args) {
            failures.emplace_back(args.Reason, args.RequiredHC);
        });
    for (const char* reply :
         {R"({"SectorId": "2", "HasEnoughHC": true})", R"({"SectorId": "2", "ReqHardCurrency": 9})"}) {
        Network.Heal();
        Network.ReplyWithData(SKIP, reply);
        Sectors().UnlockProcessSkipWithHardCurrencyRequest(Second(), false);
        RunFrames(3);
    }
    using enum SectorUnlockFailReason;
    // Enough gems but no completion gives NotCompleted with no price. In the second reply the 9 is
    // not passed on; the event names 60, the price in the game.
    EXPECT_EQ(failures, (decltype(failures){{NotCompleted, 0}, {NotEnoughHC, 60}}));

    Network.Heal();
    // Empties only the balance in the game. The paid skip is then refused without a request, while
    // the free one goes through and leaves the backend's 500 gems untouched.
    Managers().Currency->SetHardCurrency(0);
    EXPECT_FALSE(Sectors().UnlockProcessSkipWithHardCurrencyRequest(Second(), false));
    EXPECT_TRUE(Sectors().UnlockProcessSkipWithHardCurrencyRequest(Second(), true));
    EXPECT_TRUE(Reaches(SectorState::UnLocked));
    EXPECT_EQ(BackendGems(), GEMS);
}

TEST_F(SectorUnlock, ASkipWhoseReplyIsLostStillUnlocksAndSettlesTheGems) {
    Start();
    Network.DropReply(SKIP);
    Sectors().UnlockProcessSkipWithHardCurrencyRequest(Second(), false);
    ASSERT_TRUE(Reaches(SectorState::UnLocked, 25));
    // The unlock and the gems may settle at different moments, so the balance gets a few seconds
    // more.
    RunFor(4);
    EXPECT_EQ(Gems(), GEMS - 60);
    EXPECT_EQ(BackendGems(), Gems());
}

TEST_F(SectorUnlock, IsSkippedOnAFlakyLineForOnePayment) {
    SetNetwork(NetworkCondition::Flaky);
    for (int tries = 0; tries < 10 && Second()->State != SectorState::UnLocked; ++tries) {
        // On this line the start itself may be lost, so each round repeats whichever step the
        // sector still needs.
        if (Second()->State == SectorState::Available)
            Sectors().StartUnlockProcess_Request(Second());
        else
            Sectors().UnlockProcessSkipWithHardCurrencyRequest(Second(), false);
        const SectorState before = Second()->State;
        RunUntil([before] { return Second()->State != before; }, 16);
    }
    EXPECT_EQ(Second()->State, SectorState::UnLocked);
    SetNetwork(NetworkCondition::On);
    RunUntil([] { return Gems() != GEMS; }, 20);
    // Failed rounds take up to 16 seconds each, and the price falls as the minutes pass, so the
    // single payment may be a gem or two below 60.
    EXPECT_NEAR(Gems(), GEMS - 60, 2);
    EXPECT_EQ(BackendGems(), Gems());
}

TEST_F(SectorUnlock, ADownloadStartsOverOnResumeAndMakesTheSectorAvailable) {
    Sectors().StartDownloading(Second());
    RunFor(1);
    Away(100);
    // The download needs more than 9.5 seconds from the return, so neither the 100 seconds away
    // nor the second before them counted.
    RunFor(9.5);
    EXPECT_EQ(Second()->State, SectorState::Downloading);
    EXPECT_TRUE(Reaches(SectorState::Available));
    EXPECT_FALSE(Sectors().DownloadingSectorDbo());
}

} // namespace
} // namespace vantrel
