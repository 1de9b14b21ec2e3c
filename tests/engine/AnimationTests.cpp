/*
 * Checks what moves over time: tweens, clips played by an animator, particles and videos. The
 * tests step frames and compare values at chosen moments; a plain frame lasts 1/60 second, so 15
 * frames are a quarter of a second, while a longer step can be passed to show that nothing due in
 * between is lost. Listener records what it hears, both from clip events and from a routine that
 * waits for a tween. The order of setting a value and running frames matters, as tweens and clips
 * take their starting values from the node.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Particles.h"
#include "engine/animation/Tween.h"
#include "engine/animation/VideoPlayer.h"
#include "engine/render/Painter.h"
#include "support/engine/EngineTest.h"

namespace vantrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Listener final : Component, ClipListener {
    std::vector<std::string> Heard;

    void OnClipEvent(std::string_view name) override { Heard.emplace_back(name); }

    Routine GrowThenSay() {
        // The routine goes on once the tween has ended, so "grown" is heard no earlier than half a
        // second after the start.
        co_await Tweens::Scale(*this, 2, 0.5f);
        Heard.emplace_back("grown");
    }
};

class TweenTest : public EngineTest {
protected:
    Node& Box = Root().AddChild("Box");
    int Calls = 0;
};

TEST_F(TweenTest, StartsFromTheValueAfterItsDelayAndCompletesOnceEvenWhenInactive) {
    Box.SetActive(false);
    const Tween tween = Tweens::AnchoredMoveX(Box, 200, 1).Delay(0.5f).OnComplete(this, [this] { ++Calls; });
    RunFrames(15);
    // Still within the delay, after 0.25 of 0.5 seconds, so the tween has to start from 100 and
    // not from the value at its creation.
    Box.AnchoredPosition.X = 100;
    RunFrames(45);
    // One second has passed, half of it in the tween. The default ease slows towards the end and
    // has covered 1 - 0.5² = 0.75 of the way by then: 100 + 0.75 * 100 = 175.
    EXPECT_NEAR(Box.AnchoredPosition.X, 175, 0.01);
    EXPECT_NEAR(tween.ElapsedShare(), 0.5, 0.001);
    RunFrames(30);
    EXPECT_EQ(Box.AnchoredPosition.X, 200);
    // A finished tween reports 0, not 1.
    EXPECT_EQ(tween.ElapsedShare(), 0);
    RunFrames(5);
    EXPECT_EQ(Calls, 1);
}

TEST_F(TweenTest, TheNewerWritesLastAndNoneCompletesOnceKilledOrOrphaned) {
    Node& doomed = Box.AddChild("Doomed");
    const auto count = [this] { ++Calls; };
    Tweens::Scale(doomed, 5, 1).OnComplete(this, count);
    Tweens::Scale(Box, 5, 1).OnComplete(this, count);
    // Competes with the tween above for the same scale. After 30 frames this one stands at about
    // 0.5, whereas the older one would have brought the scale above 1.
    Tweens::Scale(Box, 0, 1).Ease(Ease::Linear).OnComplete(this, count);
    RunFrames(1);
    doomed.Destroy();
    RunFrames(29);
    const float scale = Box.Scale.X;
    EXPECT_LT(scale, 1);
    Tweens::KillAll(Box);
    // Long enough for both tweens of the box to have ended, had they not been killed.
    RunFor(1);
    EXPECT_EQ(Box.Scale.X, scale);
    EXPECT_EQ(Calls, 0);
}

TEST_F(TweenTest, ASequenceKeepsItsOrderInOneLongFrameAndCanBeRewoundAndRestarted) {
    std::vector<float> seen;
    // The scale takes 0.2 seconds with the rotation beside it, then come the callback, a pause of
    // 0.1 and another 0.2: 0.5 seconds in all. The callback has to see 2 and the completion 3,
    // even if one frame jumps over the callback's moment.
    const Tween sequence = Sequence(this)
                               .Append(Tweens::Scale(Box, 2, 0.2f))
                               .Join(Tweens::Rotate(Box, 350, 0.1f))
                               .AppendCallback(this, [&] { seen.push_back(Box.Scale.X); })
                               .AppendInterval(0.1f)
                               .Append(Tweens::Scale(Box, 3, 0.2f))
                               .OnComplete(this, [&] { seen.push_back(Box.Scale.X); });
    RunFrames(2, 0.3f);
    sequence.Rewind();
    // A rewound sequence stands still until it is restarted.
    RunFor(1);
    EXPECT_EQ(Box.Scale.X, 1);
    // The turn to 350 takes the short way, 10 degrees back from 360, so its start is written as
    // 360 and not as 0.
    EXPECT_EQ(Box.Rotation, 360);
    sequence.Restart();
    RunFrames(30);
    EXPECT_THAT(seen, ElementsAre(2, 3, 2, 3));
}

TEST_F(TweenTest, ACallbackCanKillItsOwnSequence) {
    Sequence sequence(this);
    // The scaling takes no time and would be due in the very frame of the callback, so the kill
    // has to take effect at once.
    sequence.AppendCallback(this, [&] { sequence.Kill(); }).Append(Tweens::Scale(Box, 2, 0));
    RunFrames(2);
    EXPECT_EQ(Box.Scale.X, 1);
}

TEST_F(TweenTest, YoyoReturnsAndPauseHolds) {
    const Tween tween = Tweens::AnchoredMoveY(Box, 60, 1).Ease(Ease::Linear).Yoyo(2);
    // 1.25 seconds: out to 60 in the first, then a quarter of the way back, which is 60 - 15 = 45.
    RunFrames(75);
    tween.Pause();
    RunFor(3);
    EXPECT_NEAR(Box.AnchoredPosition.Y, 45, 0.01);
    tween.Resume();
    RunFrames(45);
    EXPECT_EQ(Box.AnchoredPosition.Y, 0);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, APathPassesThroughItsWaypointsAndARoutineCanWait) {
    auto& listener = Box.AddComponent<Listener>();
    listener.StartRoutine(listener.GrowThenSay());
    Box.SetWorldPosition({0, 0});
    Tweens::WorldPath(Box, {{100, 100}, {200, 0}}, 0.5f).Ease(Ease::Linear);
    // Both legs are equally long, so half the time ends at the waypoint between them.
    RunFrames(15);
    EXPECT_LT((Box.WorldPosition() - Vec2{100, 100}).Length(), 0.1);
    EXPECT_TRUE(listener.Heard.empty());
    // One frame more than the remaining 15, for the routine to go on after its tween.
    RunFrames(16);
    EXPECT_EQ(Box.WorldPosition(), (Vec2{200, 0}));
    EXPECT_THAT(listener.Heard, ElementsAre("grown"));
}

class AnimatorTest : public EngineTest {
protected:
    // Idle's three keys have no times and spread evenly over its length: 0, 0.5 and 1 second.
    // Enter gives no length, so its last key, at 0.5, ends it, and its event without a time comes
    // at that end.
    Node& Top = Build(R"(
        <node component="Animator" play="Idle">
          <clip name="Idle" length="1" loop="true" ease="linear"><track node="Arm" move="0; 0 10; 0"/></clip>
          <clip name="Enter" when="Enter" then="Idle">
            <track node="Arm" scale="0: 0; 0.5: 1 linear" active="0: false; 0.1: true"/>
            <event at="0" call="Began"/><event call="Ended"/>
          </clip>
          <clip name="Work" while="Slot=2 !Stop" length="1" loop="true" speed="Pace">
            <event at="0.5" call="Beat"/><transition to="Enter" when="Again"/>
          </clip>
          <node name="Arm" at="0 100" scale="2"/>
        </node>)");
    // The members below are found through Top, so they have to be declared after it.
    Node& Arm = *Top.Find("Arm");
    vantrel::Animator& Animator = *Top.GetComponent<vantrel::Animator>();
    std::vector<std::string>& Heard = Top.AddComponent<Listener>().Heard;
};

TEST_F(AnimatorTest, ClipsBuildOnTheNodesOwnValuesAndPutThemBack) {
    RunFrames(15);
    // The track adds to the node's own 100: halfway to the key of 10 makes 105.
    EXPECT_NEAR(Arm.AnchoredPosition.Y, 105, 0.01);
    // A value written from outside becomes the new base, so the peak is 200 + 10.
    Arm.AnchoredPosition.Y = 200;
    RunFrames(15);
    EXPECT_NEAR(Arm.AnchoredPosition.Y, 210, 0.01);

    Animator.Play("Enter");
    // Starting another clip puts the base back at once, without the offset of Idle, and applies
    // the first keys of Enter before any frame runs.
    EXPECT_EQ(Arm.AnchoredPosition.Y, 200);
    EXPECT_FALSE(Arm.IsActiveSelf());
    RunFrames(15);
    // Scale tracks multiply: halfway to 1 is 0.5, times the node's own 2.
    EXPECT_NEAR(Arm.Scale.X, 1, 0.01);
    Top.SetActive(false);
    EXPECT_EQ(Arm.Scale.X, 2);
}

TEST_F(AnimatorTest, AFlagStartsItsClipOnceAndEventsComeOnTime) {
    Animator.SetBool("Enter", true);
    RunFrames(29);
    EXPECT_THAT(Heard, ElementsAre("Began"));
    RunFrames(1);
    EXPECT_THAT(Heard, ElementsAre("Began", "Ended"));
    // The flag is still set, yet Enter is not started a second time.
    RunFor(2);
    EXPECT_EQ(Animator.State(), "Idle");
    EXPECT_EQ(Heard.size(), 2U);
}

TEST_F(AnimatorTest, WhileHoldsALoopWhoseEventsSurviveLongFrames) {
    Animator.SetInteger("Slot", 2);
    Animator.SetFloat("Pace", 10);
    // At a pace of 10 the frame covers 3 seconds of the clip, three loops with a beat in each.
    RunFrames(1, 0.3f);
    EXPECT_THAT(Heard, ElementsAre("Beat", "Beat", "Beat"));
    Animator.SetBool("Stop", true);
    RunFrames(1);
    EXPECT_EQ(Animator.State(), "Idle");

    Animator.Play("Work");
    Animator.SetTrigger("Again");
    RunFrames(1);
    EXPECT_EQ(Animator.State(), "Enter");
    // The transition has used the trigger up.
    EXPECT_FALSE(Animator.GetBool("Again"));
}

TEST_F(AnimatorTest, DeactivationForgetsButWhatIsAskedMeanwhileWaits) {
    Animator.SetInteger("Slot", 2);
    Top.SetActive(false);
    // Playing on an inactive node is remembered: nothing is heard until the node is active again.
    Animator.Play("Enter");
    RunFor(1);
    EXPECT_TRUE(Heard.empty());
    Top.SetActive(true);
    RunFor(2);
    EXPECT_THAT(Heard, ElementsAre("Began", "Ended"));
}

TEST_F(AnimatorTest, AMistakeInAClipFailsTheLoad) {
    // Each text goes on inside the opening tag of the clip, so it has to close that tag itself.
    const std::pair<std::string, std::string> cases[] = {
        {R"(><track node="Leg" scale="1"/>)", "no such node"},
        {R"(><track scale="0: 1; 1: 2 bouncy"/>)", "expected numbers"},
        {R"(><track scale="1: 1; 0: 2"/>)", "in order of time"},
        {R"(><track scale="1; 2"/>)", "need the clip's length"},
        {R"(length="1"><event at="2" call="Late"/>)", "outside the clip"},
        {R"(then="Nowhere">)", "no such clip"},
    };
    for (const auto& [clip, problem] : cases) {
        const std::string xml = R"(<node component="Animator"><clip name="A" )" + clip + "</clip></node>";
        EXPECT_THAT([&] { Build(xml); }, ThrowsMessage<Error>(HasSubstr(problem)));
    }
}

using EffectTest = EngineTest;

TEST_F(EffectTest, ParticlesFlyUntilTheirLifeIsOverAndLeaveTheGamesChanceAlone) {
    // A copy of the game's generator. If the particles drew from the original, the two would
    // differ at the end.
    Random untouched = App().Random();
    auto& particles = *Build(R"(<particles burst="5" rate="10" life="1"/>)").GetComponent<Particles>();
    particles.SetSprite(Sprite({.Area = {0, 0, 8, 8}}));
    const auto drawn = [] { return Painter::Paint(Root(), {{}, DESIGN_SIZE}).size(); };
    particles.Play();
    RunFrames(27);
    // After 0.45 seconds: the burst of 5 and 5 more from the rate of 10 a second.
    EXPECT_EQ(drawn(), 10U);
    RunFrames(120);
    particles.Stop();
    RunFrames(30);
    // Half a second after the stop, those born in the last half second before it are left.
    EXPECT_EQ(drawn(), 5U);
    RunFrames(31);
    EXPECT_FALSE(particles.IsPlaying());
    EXPECT_EQ(App().Random().Next(), untouched.Next());
}

TEST_F(EffectTest, AVideoEndsOnceUnlessStoppedAndAMissingOneIsReported) {
    Templates::Instance().Add("Film", R"(<node size="200 100" component="Animator" play="All">
                                           <clip name="All" length="2"/></node>)");
    auto& player = *Build(R"(<video clip="Film" size="100"/>)").GetComponent<VideoPlayer>();
    int ends = 0;
    player.OnEnded.Add(this, [&] { ++ends; });
    EXPECT_EQ(player.Length(), 2);
    player.Play();
    RunFor(1);
    // Starts the film over, so 1.9 seconds later it has not ended, although 2.9 have passed since
    // the first start.
    player.Play();
    RunFor(1.9);
    EXPECT_EQ(ends, 0);
    // A film 200 wide is shrunk to fit a width of 100.
    EXPECT_EQ(Root().Find("Film")->Scale.X, 0.5f);
    RunFor(3);
    EXPECT_EQ(ends, 1);

    player.Clip = "Lost";
    EXPECT_FALSE(player.Play());
    EXPECT_TRUE(WasLogged("no video named \"Lost\""));
}

} // namespace
} // namespace vantrel
