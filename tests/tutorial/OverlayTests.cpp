/*
 * Checks what the tutorial lays over the game: the dimming with its lit opening, the button that
 * passes taps on, the arrow, the bubble and the videos. Most tests start Core at step 2 with its
 * target renamed to a probe button that is not there yet, add the probe when it suits them, and
 * count its clicks. Taps are made at places on the screen, so they meet whatever lies on top, and
 * light is judged from drawn pixels.
 */
#include "engine/host/Reach.h"
#include "engine/input/HitTest.h"
#include "engine/scene/Templates.h"
#include "framework/widgets/ZButton.h"
#include "shell/states/GameStateController.h"
#include "shell/states/StateContainer.h"
#include "tutorial/TutorialTest.h"
#include "tutorial/overlay/DimmingUIContainer.h"
#include "tutorial/overlay/TutorialUIContainer.h"
#include "ui/PopupManager.h"

namespace vantrel {
namespace {

/// Core's second step points at a button of the test's own, which it can withhold and move, from above as the factory's
/// upgrade does.
class TutorialOverlayTest : public TutorialTest {
protected:
    void StartAtProbe() {
        StartAt(Core, 2, [] {
            // Step 2 takes over the pointing of step 13 first and is given its new name after
            // that, as the assignment would overwrite it. The mask has to name the same button, or
            // it would be pointed at but not lit.
            Step(Core, 2).UIData = Step(Core, 13).UIData;
            Step(Core, 2).UIData->ActionObjectData.Name = "BtnProbe";
            Step(Core, 2).MaskData->MaskableObjects = {"BtnProbe"};
        });
        RunFor(0.5);
    }

    // Needs a running game with its stage. The wait at the end gives the overlay time to find the
    // new target and settle on it.
    Node& AddProbe() {
        ZButton& probe = Instantiate<ZButton>("GreenButton", Find("Stage"));
        probe.Node().SetName("BtnProbe");
        probe.AddOnClickListener([this] { ++Clicks; });
        RunFor(0.7);
        return probe.Node();
    }

    void TapOn(const Node& node) {
        Host().TapAt(node.WorldBounds().Center());
        RunFor(0.3);
    }

    /// Whether the dimming is shown, and leaves that place open.
    static bool IsLit(Vec2 place) {
        const auto pixelOf = [place](const Node& node) {
            // The picture is a tenth of the screen's size, and its rows count from the top while
            // places count from the bottom: {100, 500} is read at column 10, row 191 - 50 = 141. A
            // place must lie within 1080 by 1920. The place is open where the dimming, drawn by
            // itself, has the same colour as the blocker.
            Renderer renderer(108, 192);
            renderer.Draw(node);
            return renderer.ReadPixels().At(static_cast<int>(place.X / 10), 191 - static_cast<int>(place.Y / 10));
        };
        return pixelOf(Find("ImgDimming")) == pixelOf(Find("TutorialBlocker"));
    }

    int Clicks = 0;
};

TEST_F(TutorialOverlayTest, ANewPlayerSeesAVideoThatEndsByItselfOrByItsButton) {
    StartGame({.IsPastTutorial = false});
    RunFor(5);
    EXPECT_EQ(Progress(), "Core 1");
    Away(5);
    RunFor(1);
    Tap("VideoPopup/BtnHide");
    RunFor(0.3);
    EXPECT_EQ(Progress(), "Core 2");

    // This video is left alone: it is still on the screen after 5 seconds, and 5 more bring step 4
    // without a tap.
    Fulfil(Core, 2);
    RunFor(5);
    EXPECT_TRUE(IsShown("MineralsForTheFactory"));
    RunFor(5);
    EXPECT_EQ(Progress(), "Core 4");
}

TEST_F(TutorialOverlayTest, ALateTargetIsFoundLitAndTheOnlyThingToTap) {
    StartAtProbe();
    for (const char* element : {"BtnTutorial", "TutorialArrow", "TutorialBubble"})
        EXPECT_FALSE(IsShown(element)) << element;
    EXPECT_TRUE(IsShown("ImgDimming")) << "with nothing lit, until the target is there";

    Node& probe = AddProbe();
    EXPECT_TRUE(IsLit(probe.WorldPosition()));
    EXPECT_FALSE(IsLit({100, 500}));
    // The tutorial's button covers the probe, so the click counted below has been passed on by it.
    // Everywhere else the blocker takes the tap.
    EXPECT_THAT(Reach::ForTap(probe).Obstacle, testing::HasSubstr("BtnTutorial"));
    EXPECT_EQ(HitTest({100, 500})->Name(), "TutorialBlocker");
    TapOn(probe);
    EXPECT_EQ(Clicks, 1);

    Tutorial().HideContent(false);
    // Hiding the content must not lay the probe bare: the count stays at 1 until the content is
    // shown again.
    TapOn(probe);
    EXPECT_EQ(Clicks, 1);
    Tutorial().ShowContent(true);
    TapOn(probe);
    EXPECT_EQ(Clicks, 2);

    Fulfil(Core, 2);
    for (const char* element : {"BtnTutorial", "TutorialArrow", "TutorialBubble", "ImgDimming"})
        EXPECT_FALSE(IsShown(element)) << element;
}

TEST_F(TutorialOverlayTest, TheLightStopsAtTheFirstTargetThatIsMissing) {
    // The same two names in either order: the probe is lit when it comes before the missing one
    // and stays dark when it comes after. The dimming itself is shown both ways.
    for (const auto& [targets, isLit] : {std::pair{std::vector<std::string>{"BtnProbe", "BtnMissing"}, true},
                                         {std::vector<std::string>{"BtnMissing", "BtnProbe"}, false}}) {
        StartAt(Core, 2, [&] {
            Step(Core, 2).UIData->ActionObjectData.Name = "BtnProbe";
            Step(Core, 2).MaskData->MaskableObjects = targets;
        });
        RunFor(0.5);
        const Node& probe = AddProbe();
        EXPECT_TRUE(IsShown("ImgDimming")) << targets.front();
        EXPECT_EQ(IsLit(probe.WorldPosition()), isLit) << targets.front();
        EXPECT_FALSE(IsLit({100, 500})) << targets.front();
    }
}

TEST_F(TutorialOverlayTest, TheMaskIsCutAtTheSecondFrameEndOr95FramesOnForTargetsThatAnimate) {
    StartAtProbe();
    AddProbe();
    DimmingUIContainer& dimming = *Find("DimmingUIContainer").GetComponent<DimmingUIContainer>();
    // One frame before the limit the dimming is still hidden, and the next frame shows it: 1 and 2
    // for a still target, 94 and 95 for one that animates. The second round also relies on a new
    // request hiding what the first has shown.
    for (const auto& [isAnimating, frames] : {std::pair{false, 2}, {true, 95}}) {
        const Shared<TutorialStepDbo> step = Share(Step(Core, 2));
        step->MaskData = Share(TutorialDimmingData{.MaskableObjects = {"BtnProbe"}, .IsWaitingAnimation = isAnimating});
        dimming.OnDimmingActivateRequest({step});
        RunFrames(frames - 1);
        EXPECT_FALSE(IsShown("ImgDimming")) << frames;
        RunFrames(1);
        EXPECT_TRUE(IsShown("ImgDimming")) << frames;
    }
}

TEST_F(TutorialOverlayTest, ArrowBubbleAndLightFollowTheTargetAndStayOnScreen) {
    StartAtProbe();
    Node& probe = AddProbe();
    // One place near the left edge and one near the right, where a bubble centred on its target
    // might leave the screen. Its tail must stay over the target while the bubble itself is kept
    // inside.
    for (const Vec2 place : {Vec2{190, 400}, Vec2{890, 1200}}) {
        probe.SetWorldPosition(place);
        RunFor(0.7);
        const Rect bubble = Find("TutorialBubble").WorldBounds();
        EXPECT_LT((Find("TutorialArrow").WorldPosition() - probe.WorldBounds().At({0.5f, 1})).Length(), 1);
        EXPECT_NEAR(Find("ImgTailBottom").WorldPosition().X, place.X, 1);
        EXPECT_GE(bubble.Min.X, 0);
        EXPECT_LE(bubble.Max().X, DESIGN_SIZE.X);
        EXPECT_FALSE(bubble.Overlaps(probe.WorldBounds()));
        EXPECT_TRUE(IsLit(place));
    }

    // The target is now beyond the right edge. The tutorial's button has to stay where it can be
    // tapped, and still passes the click on.
    probe.SetWorldPosition({2000, 900});
    RunFrames(2);
    TapOn(Find("BtnTutorial"));
    EXPECT_EQ(Clicks, 1);
}

TEST_F(TutorialOverlayTest, TheNoInternetPopupCanBeClosedThroughTheBlocker) {
    StartAtProbe();
    PopupManager::ShowModal(PopupName::NoInternetPopup);
    RunFor(0.5);
    // The blocker is up all the while, so this tap works only if the popup lies above it.
    Tap("NoInternetPopup/BtnOk");
    RunFor(0.3);
    EXPECT_FALSE(IsShown("NoInternetPopup"));
}

TEST_F(TutorialOverlayTest, AMenuTabTakesTheTapThroughTheLayer) {
    StartAt(Product, 1, [] { OpenFactory(2); });
    RunFor(1);
    TapOn(Find("BtnMenu_Product"));
    EXPECT_EQ(MainScreen().CurrentMenuId(), GameMenuId::Product);
}

} // namespace
} // namespace vantrel
