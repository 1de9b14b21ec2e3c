#include "engine/core/Files.h"
#include "support/engine/EngineTest.h"

namespace vantrel {
namespace {

class GameClockTest : public EngineTest {
protected:
    static double Seconds(DateTime later, DateTime earlier) { return (later - earlier).TotalSeconds(); }
    static DateTime Now() { return DateTime::UtcNow(); }
};

TEST_F(GameClockTest, ADeviceClockSetBackStopsNothingAndTurnsNothingBack) {
    const DateTime start = Now();
    for (const double back : {600.0, 3600.0, 86'400.0}) {
        const DateTime before = Now();
        Clock.Advance(-back);
        EXPECT_EQ(Now(), before) << back;
        Clock.Advance(5);
        EXPECT_DOUBLE_EQ(Seconds(Now(), before), 5) << back;
    }
    // Forward it goes, from where it was.
    Clock.Advance(3600);
    EXPECT_DOUBLE_EQ(Seconds(Now(), start), 3 * 5 + 3600);
}

TEST_F(GameClockTest, WhileTheGameRunsTimePassesAsItPassesWhateverTheDeviceClockIsSetTo) {
    // Each move two seconds after the one before; none cancels another, and a pause follows them.
    const std::vector<std::vector<double>> moves = {
        {-3600, 3599}, {-600, 599}, {-3600, 3600},   {-3600, 3599, -3600, 3599}, {60}, {600},
        {86'400},      {600, -300}, {-86'400, 3600}, {3600, -7200, 600}};
    for (const std::vector<double>& each : moves) {
        const DateTime start = Now();
        for (const double seconds : each) {
            Clock.Shift(seconds);
            RunFor(2);
        }
        Host().Away(5);
        RunFor(1);
        EXPECT_NEAR(Seconds(Now(), start), (2.0 * static_cast<double>(each.size())) + 5 + 1, 1e-3)
            << fmt::format("{}", fmt::join(each, " "));
    }
}

TEST_F(GameClockTest, ANewProcessGoesOnFromTheLastTimeThatTheGameSaw) {
    const TemporaryFolder folder;
    const auto startProcess = [&] {
        auto host = std::make_unique<HeadlessHost>(
            ApplicationSettings{.AssetsFolder = FindAssetsFolder(), .DataFolder = folder.Path(), .Seed = 1}, Clock);
        host->Start();
        return host;
    };
    EndApplication();
    auto process = startProcess();
    process->RunFor(90);
    const DateTime left = Now();
    App().Quit();
    process.reset();

    // A machine whose hardware clock is kept in local time, two hours behind.
    Clock.Advance(-7200);
    process = startProcess();
    EXPECT_EQ(Now(), left);
    // A killed one loses at most a minute of what it saw.
    process->RunFor(200);
    const DateTime seen = Now();
    process.reset();
    process = startProcess();
    EXPECT_LE(Seconds(seen, Now()), 60);
    EXPECT_GE(Seconds(seen, Now()), 0);
    process.reset();

    // With the device's clock right again, the game's reads it.
    Clock.Advance(7200 + 600);
    process = startProcess();
    EXPECT_EQ(Now(), Clock.UtcNow());

    // What the device's clock was set to during a session is not the time that the game last gave.
    Clock.Shift(86'400);
    process->RunFor(10);
    const DateTime played = Now();
    App().Quit();
    process.reset();
    Clock.Shift(-86'400);
    Clock.Advance(5);
    process = startProcess();
    EXPECT_EQ(Now(), Clock.UtcNow());
    EXPECT_NEAR(Seconds(Now(), played), 5, 1e-3);
    process.reset();
}

TEST_F(GameClockTest, FollowsTheBackendsClockFromQuickRepliesOnly) {
    GameClock& clock = App().Clock();
    const DateTime backend = Now().AddSeconds(-3600);
    const auto reply = [&](double roundTrip, DateTime told) {
        const DateTime asked = Now();
        Clock.Advance(roundTrip);
        clock.OpenReply(asked);
        clock.Learn(told.AddSeconds(roundTrip / 2));
        clock.CloseReply();
    };

    // Outside a reply, or from one that was on its way for long, there is nothing to go by.
    clock.Learn(backend);
    reply(10, backend);
    EXPECT_GT(Seconds(Now(), backend), 3600);

    // The device an hour ahead: the game goes back to the backend's time, and on from there.
    reply(0.2, Now().AddSeconds(-3600));
    const DateTime learned = Now();
    EXPECT_NEAR(Seconds(Clock.UtcNow(), learned), 3600, 0.01);
    Clock.Advance(10);
    EXPECT_NEAR(Seconds(Now(), learned), 10, 0.01);

    // Half a second either way is the network's, and moves nothing.
    const DateTime before = Now();
    reply(0.2, Now().AddSeconds(0.5));
    EXPECT_NEAR(Seconds(Now(), before), 0.2, 1e-6);
}

} // namespace
} // namespace vantrel
