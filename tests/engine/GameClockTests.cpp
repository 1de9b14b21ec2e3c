#include "engine/core/Files.h"
#include "engine/prefs/Preferences.h"
#include "support/engine/EngineTest.h"

#include <fstream>

namespace vantrel {
namespace {

class GameClockTest : public EngineTest {
protected:
    static double Seconds(DateTime later, DateTime earlier) { return (later - earlier).TotalSeconds(); }
    static DateTime Now() { return DateTime::UtcNow(); }
};

TEST(SystemClockTest, NamesTheBootAsTheKernelDoes) {
    std::ifstream file("/proc/sys/kernel/random/boot_id");
    std::string kernels;
    std::getline(file, kernels);
    EXPECT_EQ(SystemClock().BootId(), kernels);
}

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

/// Runs of the game on one data folder, each a new process on the fixture's device.
class GameClockRunsTest : public GameClockTest {
protected:
    GameClockRunsTest() { EndApplication(); }
    ~GameClockRunsTest() override { _process.reset(); }

    HeadlessHost& StartProcess() {
        _process.reset();
        _process = std::make_unique<HeadlessHost>(
            ApplicationSettings{.AssetsFolder = FindAssetsFolder(), .DataFolder = _folder.Path(), .Seed = 1}, Clock);
        _process->Start();
        return *_process;
    }
    void QuitProcess() {
        App().Quit();
        _process.reset();
    }
    void KillProcess() { _process.reset(); }

    std::unique_ptr<HeadlessHost> _process;

private:
    TemporaryFolder _folder;
};

TEST_F(GameClockRunsTest, AStartAfterABootGoesOnFromTheLastTimeThatTheGameSaw) {
    StartProcess().RunFor(90);
    const DateTime left = Now();
    QuitProcess();

    // A machine whose hardware clock is kept in local time, two hours behind.
    Clock.Reboot(0);
    Clock.Shift(-7200);
    StartProcess();
    EXPECT_EQ(Now(), left);
    // Killed and started again within that boot, it goes on from its last reading by the time that has passed.
    _process->RunFor(200);
    const DateTime seen = Now();
    KillProcess();
    Clock.Advance(30);
    StartProcess();
    EXPECT_NEAR(Seconds(Now(), seen), 30, 1e-3);
    QuitProcess();

    // With the device's clock right again at the next boot, the game's reads it.
    Clock.Reboot(600);
    Clock.Shift(7200);
    StartProcess();
    EXPECT_EQ(Now(), Clock.UtcNow());

    // What the device's clock was set to during a session is not the time that the game last gave.
    Clock.Shift(86'400);
    _process->RunFor(10);
    const DateTime played = Now();
    QuitProcess();
    Clock.Shift(-86'400);
    Clock.Reboot(5);
    StartProcess();
    EXPECT_EQ(Now(), Clock.UtcNow());
    EXPECT_NEAR(Seconds(Now(), played), 5, 1e-3);
}

TEST_F(GameClockRunsTest, AStartWithinTheBootCountsTheTimeAwayAsAResumeDoesWhateverTheClockDidMeanwhile) {
    // Moves of the device's clock while the game runs (`clock`), a pause with a move of its own, more moves while it
    // runs, and a start after a quit or a kill S seconds later. Only what the resume took of the pause's move is
    // time; the rest is not, at the start either.
    struct Case {
        std::vector<double> Before;
        double AwaySeconds, AwayMove;
        std::vector<double> After;
        double StartSeconds;
    };
    const std::vector<Case> cases = {{{-86'400}, 16, 0, {86'000}, 5},   {{1800}, 10, 0, {-1800}, 3000},
                                     {{-3600}, 60, 0, {3599}, 5},       {{}, 5, 3600, {}, 5},
                                     {{}, 5, -3600, {3600}, 120},       {{600}, 30, -86'400, {86'400, -600}, 7200},
                                     {{-86'400}, 16, 86'000, {}, 5},    {{86'400}, 20, -86'400, {}, 60},
                                     {{}, 10, 0, {-7200, 3600}, 10'800}};
    for (const bool isKilled : {false, true}) {
        for (const Case& each : cases) {
            const std::string named = fmt::format(
                "{} then away {} {}, then {}, and a {} {} s later", fmt::join(each.Before, " "), each.AwaySeconds,
                each.AwayMove, fmt::join(each.After, " "), isKilled ? "kill" : "quit", each.StartSeconds);
            HeadlessHost& first = StartProcess();
            first.RunFor(1);
            const DateTime start = Now();
            for (const double move : each.Before) {
                Clock.Shift(move);
                first.RunFor(2);
            }
            first.Away(each.AwaySeconds, each.AwayMove);
            for (const double move : each.After) {
                Clock.Shift(move);
                first.RunFor(2);
            }
            const double played = 2.0 * static_cast<double>(each.Before.size() + each.After.size());
            isKilled ? KillProcess() : QuitProcess();
            Clock.Advance(each.StartSeconds);
            StartProcess().RunFor(1);
            const double passed = played + each.AwaySeconds + each.StartSeconds + 1;
            EXPECT_NEAR(Seconds(Now(), start), passed + std::max(each.AwayMove, 0.0), 1e-3) << named;
            QuitProcess();
        }
    }
}

TEST_F(GameClockRunsTest, ADamagedReadingOfTheSteadyTimeGoesByTheDeviceClockAsAfterABoot) {
    const std::string boot = Clock.BootId();
    const std::vector<std::string> damaged = {
        "",
        "nonsense",
        boot,
        boot + " ",
        boot + " -5",
        boot + " 12x",
        boot + " 99999999999999999999999",
        boot + " " + std::to_string(Clock.SteadyTicks() + (1000 * TimeSpan::TICKS_PER_SECOND)),
        " 10",
        "00000000-0000-0000-0000-000000000000 10",
        boot + " 10" + std::string(100'000, '0')};
    // The intact reading first, as the control.
    for (const std::optional<std::string>& value : [&] {
             std::vector<std::optional<std::string>> values = {std::nullopt};
             values.insert(values.end(), damaged.begin(), damaged.end());
             return values;
         }()) {
        StartProcess().RunFor(10);
        const DateTime left = Now();
        App().Quit();
        if (value)
            App().Preferences().SetString("GameClockSteadyTime", *value);
        App().Preferences().Flush();
        KillProcess();

        // The device's clock set back an hour, and a minute and a half passes.
        Clock.Shift(-3600);
        Clock.Advance(90);
        StartProcess();
        EXPECT_NEAR(Seconds(Now(), left), value ? 0 : 90, 1e-3) << value.value_or("intact").substr(0, 60);
        QuitProcess();
        Clock.Shift(3600);
    }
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
