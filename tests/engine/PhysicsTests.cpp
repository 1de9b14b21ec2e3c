/*
 * Drops a ball into a cup and follows it through tweens, trigger changes, switching off and
 * destruction, checking where it comes to rest and what the zone in the cup reports. Each report
 * is a sign, "+" for entering and "-" for leaving, before the other node's name, in order of
 * arrival. A last test traces a sprite's opaque pixels into convex pieces without a world.
 */
#include "engine/animation/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Outline.h"
#include "engine/physics/Rigidbody.h"
#include "support/engine/EngineTest.h"

namespace vantrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A ball above a cup that stands over a floor; a zone inside the cup reports what it holds.
class PhysicsTest : public EngineTest {
protected:
    // The members below are made before this body runs, so the world is already built. `World`
    // must stay declared ahead of `Ball`, and `Ball` ahead of `BallCollider`, as each is found
    // through the one before.
    PhysicsTest() {
        auto& zone = *World.Find("Zone")->GetComponent<Collider>();
        zone.OnTriggerEnter.Add(this, [this](const Ref<Collider>& other) { Note("+", *other); });
        zone.OnTriggerExit.Add(this, [this](const Ref<Collider>& other) { Note("-", *other); });
    }

    void Note(const std::string& sign, const Collider& other) { Reports.push_back(sign + other.Node().Name()); }

    // The cup's inner floor lies at 0, so a ball of radius 40 rests at 40, inside the zone's span
    // from 20 to 80. The floor's top is at -550 + 50 = -500, where the ball rests at -460.
    Node& World = Build(R"(
        <node component="Camera" unit="100" scale="0.5">
          <node name="Floor" component="Collider" at="0 -550" size="2000 100"/>
          <node name="Cup" component="Rigidbody Collider" body="kinematic"
                polygon="-100 100  -100 -20  100 -20  100 100  80 100  80 0  -80 0  -80 100">
            <node name="Zone" component="Collider" trigger="true" box="120 60" offset="0 50"/>
          </node>
          <node name="Ball" component="Rigidbody Collider" radius="40" at="0 300"/>
        </node>)");
    Node& Ball = *World.Find("Ball");
    Collider& BallCollider = *Ball.GetComponent<Collider>();
    std::vector<std::string> Reports;
};

TEST_F(PhysicsTest, ATweenedCupCarriesTheBallAtAnyFrameRate) {
    RunFor(3);
    EXPECT_NEAR(Ball.AnchoredPosition.Y, 40, 2);
    for (const auto& [frameTime, to] : {std::pair{1 / 144.0f, Vec2{300, 300}}, {1 / 20.0f, Vec2{-300, 0}}}) {
        Tweens::AnchoredMove(*World.Find("Cup"), to, 2).Ease(Ease::InOutSine);
        // Three seconds for a tween of two leave one for the ball to settle.
        RunFrames(static_cast<int>(3 / frameTime), frameTime);
        // The cup is 160 wide inside and the ball 80, so it may lie up to 40 to either side.
        EXPECT_NEAR(Ball.AnchoredPosition.X, to.X, 42);
        EXPECT_NEAR(Ball.AnchoredPosition.Y, to.Y + 40, 2);
    }
    EXPECT_THAT(Reports, ElementsAre("+Ball"));
}

TEST_F(PhysicsTest, ASleepingBallMadeATriggerFallsThroughAndLandsOnceSolid) {
    RunFor(3);
    BallCollider.SetTrigger(true);
    // The first report was the ball's entry. Waiting for the second lets it drop out of the cup
    // before it is solid again.
    ASSERT_TRUE(RunUntil([&] { return Reports.size() == 2; }, 2));
    BallCollider.SetTrigger(false);
    RunFor(3);
    EXPECT_NEAR(Ball.AnchoredPosition.Y, -460, 2);
}

TEST_F(PhysicsTest, WhatIsSwitchedOffMovedAwayOrDestroyedLeavesTheZone) {
    RunFor(3);
    // Without a collider a dynamic ball would fall, so it is made kinematic first and must still
    // be at 40 a second later.
    Ball.GetComponent<Rigidbody>()->Type = BodyType::Kinematic;
    BallCollider.SetEnabled(false);
    // No frame has run since the switch, so the exit has to be reported at once.
    EXPECT_THAT(Reports, ElementsAre("+Ball", "-Ball"));
    RunFor(1);
    EXPECT_NEAR(Ball.AnchoredPosition.Y, 40, 2);

    Ball.GetComponent<Rigidbody>()->Type = BodyType::Dynamic;
    BallCollider.SetEnabled(true);
    RunFor(3);
    Ball.AnchoredPosition.Y = 300;
    RunFor(3);
    Ball.Destroy();
    RunFrames(1);
    // After the first pair, the ball enters as it is switched on, leaves as it is moved to 300,
    // enters as it falls back, and leaves as it is destroyed.
    EXPECT_THAT(Reports, ElementsAre("+Ball", "-Ball", "+Ball", "-Ball", "+Ball", "-Ball"));
    World.Destroy();
    RunFrames(2);
}

TEST_F(PhysicsTest, AMisplacedOrEmptyShapeIsReportedOnce) {
    Build(R"(<node component="Collider" size="10"/>)");
    World.AddChild("Speck").AddComponent<Collider>();
    // Several frames, so that a report repeated in each would show.
    RunFrames(3);
    EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("needs a Camera"), HasSubstr("has no area")));
}

TEST(OutlineTest, WrapsTheOpaquePartOfASprite) {
    Bitmap picture(100, 100);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x <= y; ++x)
            picture.At(x, y).A = 255;
    const Sprite wedge({.Page = Share(SpritePage([&] { return picture; })), .Area = {0, 0, 100, 100}});
    const auto pieces = Outline::ConvexPieces(Outline::Around(wedge));
    ASSERT_EQ(pieces.size(), 1U);
    // The wedge has 5050 of 10,000 pixels, about half of the sprite, whose sides count as one
    // here.
    EXPECT_NEAR(Outline::Area(pieces[0]), 0.5, 0.02);
}

} // namespace
} // namespace vantrel
