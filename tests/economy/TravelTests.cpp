/*
 * Drives a running game through sector travels and state switches, and checks what has to survive
 * them and what has to be gone afterwards. The Travel fixture counts both kinds of change event in
 * one counter; GoTo and SwitchTo set a change off and then step frames in Arrive until that
 * counter has risen by one. Because the counter is shared, one change has to end before the next
 * is started. The other tests let a travel fail, be interrupted by a pause or run without a
 * network.
 */
#include "backend/ServiceContainer.h"
#include "backend/protocol/PFCommandFunctionNames.h"
#include "data/line/SectorRepository.h"
#include "economy/currency/CurrencyManager.h"
#include "economy/research/ResearchProductManager.h"
#include "economy/sectors/SectorManager.h"
#include "economy/states/StateManager.h"
#include "engine/prefs/Preferences.h"
#include "framework/log/ZLog.h"
#include "services/resources/ResourceService.h"
#include "shell/Game.h"
#include "shell/ManagerContainer.h"
#include "support/game/GameTest.h"
#include "ui/PopupManager.h"

#include <malloc.h>

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace vantrel {
namespace {

/// What the heap holds once the preferences' writer, which runs beside the frames, has put away what it was handed.
double AllocatedBytes() {
    Prefs().Flush();
#ifdef __SANITIZE_ADDRESS__
    // AddressSanitizer brings its own allocator, whose blocks mallinfo2 does not count.
    return static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
    // Large blocks are mapped outside the arena and missing from uordblks, so hblkhd is added.
    return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd);
#endif
}

// Counts the node itself too: a node with two childless children gives 3.
int CountNodes(const Node& node) {
    int count = 1;
    for (const auto& child : node.Children())
        count += CountNodes(*child);
    return count;
}

class Travel : public GameTest {
protected:
    static constexpr int GEMS = 5000;

    Travel() {
        StartGame({.Gems = GEMS, .Prepare = [] { Sector(2).State = SectorState::UnLocked; }});
        Game::Instance().GameSectorChangedEvent.Add(this, [this] { ++Arrivals; });
        Game::Instance().GameStateChangedEvent.Add(this, [this] { ++Arrivals; });
    }

    /// In long frames, until the panel has opened again.
    void Arrive() {
        // Taken on entry, so the change must still be under way: had its event come already, the
        // loop would wait for a second one and give up after 100 frames, or 25 seconds of game
        // time.
        const int expected = Arrivals + 1;
        for (int frame = 0; frame < 100 && Arrivals < expected; ++frame)
            RunFrames(1, 0.25f);
        RunFrames(6, 0.25f);
        // An exact match, so a second event during the six extra frames fails as well. A failed
        // ASSERT leaves just this helper, and the calling test runs on.
        ASSERT_EQ(Arrivals, expected);
    }

    void GoTo(const std::string& sectorId) {
        Managers().Sector->StartSectorChangeProcess(sectorId);
        Arrive();
    }

    void SwitchTo(GameState state) {
        Managers().State->ChangeState(state);
        Arrive();
    }

    int Arrivals = 0;
};

TEST_F(Travel, ChangesTheSectorForGoodAndThenStopsListening) {
    GoTo("2");
    EXPECT_TRUE(Managers().Sector->IsCurrentSector("2"));
    Services().Resource->Init();
    RunFor(1);
    EXPECT_EQ(Arrivals, 1);
    KillGame();
    EXPECT_TRUE(Managers().Sector->IsCurrentSector("2"));
}

TEST_F(Travel, TurnsBackFromASectorWithoutAssets) {
    Managers().Sector->StartSectorChangeProcess("99");
    RunFrames(20, 0.25f);
    EXPECT_TRUE(WasLogged("Sector 99 could not be opened"));
    EXPECT_TRUE(Managers().Sector->IsCurrentSector("1"));
    // A travel that was given up must not block the next one.
    GoTo("2");
}

/// A player whose first factory earns while they are away.
class TravelBack : public GameTest {
protected:
    TravelBack() {
        StartGame({.Prepare = [] { OpenFactory(2); }});
    }
};

TEST_F(TravelBack, TheWelcomeBackOfAPauseOnTheWayOpensOnceTheSectorIsLoadedAgain) {
    Managers().Sector->StartSectorChangeProcess("99");
    // The pause has to fall into the travel, hence after its start and before any frame runs.
    Away(7200);
    RunFrames(20, 0.25f);
    EXPECT_TRUE(WasLogged("IdleCashPopup waits for the end of the travel"));
    EXPECT_TRUE(WasLogged("Sector 99 could not be opened"));
    EXPECT_TRUE(Managers().Popup->IsPopupOpen(PopupName::IdleCashPopup));
}

TEST_F(Travel, GemSkipsWhoseRepliesAreLostAreSettledAfterIt) {
    Sector(2).SoftCurrency = Sector(3).UnLockPrice;
    // Looked up at each use, because the sector's data can be replaced by a travel.
    const auto third = [] { return Repositories().Sector->GetSectorDbo("3"); };
    Managers().Sector->StartUnlockProcess_Request(third());
    Managers().Research->StartResearch_Request(Worker().ProductDbo);
    // Lets the starts be answered before the replies to the skips are dropped.
    RunFrames(3);
    Network.DropReply(PFCommandFunctionNames::SectorUnlockProcess_SkipWithHC);
    Network.DropReply("request_SkipResearchProductWithHC_v2");
    ASSERT_TRUE(Managers().Sector->UnlockProcessSkipWithHardCurrencyRequest(third(), false));
    Managers().Research->SkipWith_HardCurrency_Request(Worker().ProductDbo, {});
    RunFrames(3);

    // The player leaves after the time-outs, before any question about them has got through.
    SetNetwork(NetworkCondition::Off);
    RunFrames(80, 0.25f);
    GoTo("2");
    SetNetwork(NetworkCondition::On);
    GoTo("1");
    RunFrames(60, 0.25f);
    EXPECT_EQ(third()->State, SectorState::UnLocked);
    EXPECT_EQ(Worker().ProductDbo->Level, 2);
    // The gems were spent although the replies got lost, and the game has to end up with the
    // backend's balance.
    EXPECT_LT(BackendGems(), GEMS);
    EXPECT_EQ(Managers().Currency->HardCurrencyValue(), BackendGems());
}

TEST_F(Travel, FiftyTravelsAndStateSwitchesLeaveNothingBehind) {
    Prefs().SetString("CurrentMiniGameId", "ClawMachine");
    const auto makeRoundTrips = [this](int count) {
        // Stops at the first failure, since Arrive cannot end the test itself.
        for (int trip = 0; trip < count && !HasFailure(); ++trip) {
            // Weak, so that the test does not keep alive what the trip should have destroyed.
            const Weak<SectorManager> manager = Managers().Sector;
            const Weak<SectorDbo> data = Repositories().Sector->CurrentSector();
            GoTo("2");
            GoTo("1");
            SwitchTo(GameState::MiniGame);
            SwitchTo(GameState::MainGame);
            EXPECT_FALSE(manager);
            EXPECT_FALSE(data);
            // The test's own records grow with the trips and would be counted as a leak.
            ConsoleLines.clear();
            Network.ForgetSent();
        }
    };

    // The log's history would grow, up to its limit. The first trips fill the caches.
    for (const EnumTable::Member& channel : EnumTable::Of<ZLogName>().Members())
        ZLog::UnRegister(static_cast<ZLogName>(channel.Value));
    // With the 22 below this makes 25 round trips of two travels and two switches.
    makeRoundTrips(3);
    const int nodes = CountNodes(Root());
    const double bytes = AllocatedBytes();
    makeRoundTrips(22);
    EXPECT_EQ(CountNodes(Root()), nodes);
    // The allocator's count swings by some 12 KB from trip to trip.
    EXPECT_LT(AllocatedBytes() - bytes, 32 * 1024);
}

} // namespace
} // namespace vantrel
