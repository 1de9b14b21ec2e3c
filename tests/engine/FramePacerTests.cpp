#include "engine/host/FramePacer.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

using namespace std::chrono_literals;

constexpr int RATE = 60;
constexpr float PERIOD = 1.0f / RATE;

class FramePacerTest : public testing::Test {
protected:
    FramePacer::Time At(std::chrono::steady_clock::duration since) const { return Start + since; }

    /// A frame that begins when it is due, or at `now`, and takes `drawing` to step and draw.
    float Frame(std::chrono::steady_clock::duration drawing) {
        const float seconds = Pacer.BeginFrame(Now);
        Now += drawing;
        Pacer.EndDrawing(Now);
        Due = Pacer.AwaitNext(Now, RATE);
        return seconds;
    }

    /// Frames on time, each as it is due, up to `time`.
    void FramesUntil(FramePacer::Time time) {
        while (Now < time) {
            Now = Due;
            Frame(2ms);
        }
    }

    const FramePacer::Time Start = std::chrono::steady_clock::time_point{} + 1h;
    FramePacer::Time Now = Start;
    FramePacer Pacer{Start};
    FramePacer::Time Due = Start;
};

TEST_F(FramePacerTest, FramesAreDrawnAheadOnlyOnceThePlayerHasLeftTheGameAloneAndInTime) {
    FramesUntil(At(FramePacer::LEFT_ALONE - 100ms));
    EXPECT_FALSE(Pacer.MayDrawAhead(Now)) << "touched at the start";

    FramesUntil(At(FramePacer::LEFT_ALONE));
    EXPECT_TRUE(Pacer.MayDrawAhead(Now));
    Pacer.Touched(Now);
    EXPECT_FALSE(Pacer.MayDrawAhead(Now)) << "touched again";

    FramesUntil(Now + FramePacer::LEFT_ALONE);
    EXPECT_TRUE(Pacer.MayDrawAhead(Now));
    Now = Due;
    Frame(30ms);
    EXPECT_FALSE(Pacer.MayDrawAhead(Now)) << "a frame that ended after the next was due";
    Now = Due;
    Frame(2ms);
    EXPECT_TRUE(Pacer.MayDrawAhead(Now));
}

TEST_F(FramePacerTest, AFrameDrawnAheadIsOnePeriodAndShownEvenlyAfterItsTime) {
    FramesUntil(At(FramePacer::LEFT_ALONE));
    Now = Due;
    Frame(3ms);
    const FramePacer::Time aheadDue = Due;
    ASSERT_TRUE(Pacer.MayDrawAhead(Now));
    EXPECT_FLOAT_EQ(Pacer.BeginFrameAhead(RATE), PERIOD);
    Now += 1ms;
    EXPECT_EQ(Pacer.ShowAhead(), aheadDue + 3ms) << "as late after its time as the frame before was drawn";

    // The next frame is measured from the time of the one drawn ahead, so the game's seconds keep to the clock's.
    Now = Pacer.AwaitNext(Pacer.ShowAhead(), RATE);
    EXPECT_NEAR(Frame(3ms), PERIOD, 1e-6);
}

TEST_F(FramePacerTest, AFrameIsToldTheSecondsSinceTheLastUpToAThird) {
    Frame(2ms);
    Now = Due;
    EXPECT_NEAR(Frame(2ms), PERIOD, 1e-6);
    Now += 10s;
    EXPECT_FLOAT_EQ(Frame(2ms), FramePacer::LONGEST_FRAME_SECONDS);
    EXPECT_EQ(Due, Now) << "a late frame leaves the next due at once";
}

} // namespace
} // namespace vantrel
