/*
 * Drives timers by whole frames of chosen length and records their events as text. A container
 * advances the timers it has made, while the tests restart or clear them, also from inside their
 * own handlers.
 */
#include "framework/timer/TimerContainer.h"
#include "support/engine/EngineTest.h"

namespace vantrel {
namespace {

class TimerTest : public EngineTest {
protected:
    Shared<ZTimer> Watch(Shared<ZTimer> timer) {
        timer->OnTick.Add(this, [this](float elapsed) { _heard += fmt::format("tick({:.1f}) ", elapsed); });
        timer->OnStop.Add(this, [this] { _heard += "stop "; });
        timer->OnRestart.Add(this, [this] { _heard += "restart "; });
        return timer;
    }

    std::string Heard() { return std::exchange(_heard, {}); }

    TimerContainer& _timers = Root().AddChild("Timers").AddComponent<TimerContainer>();
    // Runs before _heard is constructed, so Watch may only attach handlers here; none may fire
    // yet.
    Shared<ZTimer> _timer = Watch(_timers.CreateTimer("Egg"));
    std::string _heard;
};

TEST_F(TimerTest, TicksOnceAFrameAndStopsOnATick) {
    _timer->StartTimer(1, 3, false);
    // A working timer ignores a second start, as the unchanged end time of 3 seconds shows.
    _timer->StartTimer(9, 9, true);
    EXPECT_EQ(_timer->EndTime(), DateTime::UtcNow().AddSeconds(3));
    RunFrames(12, 0.4f);
    // The interval of 1 is first passed at the third frame, 1.2 seconds in. The target is checked
    // on ticks, so the end comes at 3.6 seconds, not at 3.
    EXPECT_EQ(Heard(), "tick(1.2) tick(1.2) tick(1.2) stop ");

    _timer->StartTimer(0.2f, 2, true);
    RunFrames(3, 1);
    // A frame of 1 second spans five intervals of 0.2 but gives one tick.
    EXPECT_EQ(Heard(), "tick(1.0) tick(1.0) restart tick(1.0) ");
}

TEST_F(TimerTest, AnIntervalAsLongAsTheTargetEndsOnItsFirstTick) {
    for (int seconds = 1; seconds <= 120; ++seconds) {
        _timer->StartTimer(static_cast<float>(seconds), seconds, false);
        RunFor(seconds + 0.1);
        ASSERT_FALSE(_timer->IsWorking()) << seconds;
    }
}

TEST_F(TimerTest, ATickHandlerCanRestartItsTimerShortOfTheTarget) {
    _timer->OnTick.Add(this, [this] { _timer->RestartTimer(false); });
    _timer->StartTimer(1, 1, false);
    RunFrames(2, 1);
    // The restart inside the handler clears the progress before the target is checked, so no stop
    // follows.
    EXPECT_EQ(Heard(), "tick(1.0) tick(1.0) ");
}

TEST_F(TimerTest, ClearingFromAHandlerForgetsAllButTheServicesTimers) {
    _timers.CreateTimer("First")->StartTimer(0, 9, false);
    _timer->OnTick.Add(this, [this] { _timers.End(); });
    _timer->StartTimer(1, 9, false);
    Watch(_timers.CreateServiceTimer("Cloud"))->StartTimer(2, 2, true);
    EXPECT_EQ(_timers.CreateTimer("Egg"), _timer);
    RunFrames(1, 1);
    EXPECT_EQ(Heard(), "tick(1.0) stop ");

    _timer->StartTimer(0, 9, false);
    RunFrames(1, 1);
    // The container has forgotten the timer, so starting it again brings no ticks; what is heard
    // comes from the service timer.
    EXPECT_EQ(Heard(), "tick(2.0) restart ");
    EXPECT_NE(_timers.CreateTimer("Egg"), _timer);
}

} // namespace
} // namespace vantrel
