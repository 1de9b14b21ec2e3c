/*
 * Builds widgets from XML, drives them with simulated taps, drags and frames, and checks their
 * events and positions. Most widgets act over time, so the tests look both before and after a
 * delay. Listeners count into one shared number, while positions are read through live references
 * or sampled on update.
 */
#include "engine/input/Screen.h"
#include "engine/render/Text.h"
#include "framework/diagnostics/ZProfilerRecorder.h"
#include "framework/log/ZColors.h"
#include "framework/ui/AnimEventHandler.h"
#include "framework/widgets/ZButton.h"
#include "framework/widgets/ZSafeCanvas.h"
#include "framework/widgets/ZScrollRectExtension.h"
#include "framework/widgets/ZToggleGroup.h"
#include "support/engine/EngineTest.h"

#include <chrono>
#include <thread>

namespace vantrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Checked by the compiler, so a wrong constant stops the build.
static_assert(ZColors::FerrariRed == Color{1, 40 / 255.0f, 0, 1});

class WidgetTest : public EngineTest {
protected:
    template <class T>
    T& Make(std::string xml) {
        T& made = *Build(std::move(xml)).GetComponent<T>();
        // Lets one frame pass, so the widget has been updated once before a test touches it.
        RunFrames(1);
        return made;
    }

    /// A page that scrolls upright, with a sideways shelf across its middle.
    ZScrollRectExtension& MakePage() {
        // Inertia is off in both views, so a position after a drag comes from the drag itself and
        // not from a glide. The contents, 4000 tall and 3000 wide, exceed their views, which gives
        // each room to scroll.
        return Make<ZScrollRectExtension>(R"(
            <node component="ZScrollRectExtension" drag-limit="80" inertia="false" anchor="fill">
              <node name="Content" anchor="fill-top" size="0 4000">
                <node name="Shelf" component="ZScrollRectExtension" direction="horizontal" inertia="false"
                      anchor="top" at="0 -200" size="1000 400">
                  <node name="Content" anchor="fill-left" size="3000 0"/>
                </node>
              </node>
            </node>)");
    }

    int Calls = 0;
};

TEST_F(WidgetTest, AButtonCallsItsLatestListenerLateAndOnceUnlessItTakesMultipleClicks) {
    for (const auto& [multiClick, expected] : {std::pair{false, 1}, std::pair{true, 2}}) {
        auto& button = Make<ZButton>(fmt::format(R"(<use template="GreenButton" multi-click="{}"/>)", multiClick));
        Calls = 0;
        // Adding the next listener replaces this one; if it were merely added to, the tap would
        // fail the test.
        button.AddOnClickListener([] { FAIL(); });
        button.AddOnClickListener(this, [this] { ++Calls; });
        Host().Tap(button.Node());
        Host().Tap(button.Node());
        // The listener waits for the button's delay, so nothing has been called right after the
        // taps.
        EXPECT_EQ(Calls, 0);
        RunFor(0.3);
        // Without multiple clicks the second tap falls within the delay and is ignored; with them
        // both taps count.
        EXPECT_EQ(Calls, expected);

        button.SetInteractible(false);
        Host().TapAt(button.Node().WorldPosition());
        RunFor(0.3);
        EXPECT_EQ(Calls, expected);
    }
}

TEST_F(WidgetTest, AStretchedPieceDropsItsOwnSizeAndKeepsItsUsers) {
    EXPECT_EQ(Build(R"(<use template="GreenButton" anchor="fill"/>)").Size(), DESIGN_SIZE);
    // The stretched axis takes the parent's width of 1080, while the height of 128 still comes
    // from the template.
    EXPECT_EQ(Build(R"(<use template="GreenButton" anchor="fill-top"/>)").Size(), (Vec2{1080, 128}));
    // A size given by the user stays: on the stretched axis it is added to the parent, 1080 - 80 =
    // 1000.
    EXPECT_EQ(Build(R"(<use template="GreenButton" size="-80 90" anchor="fill-top"/>)").Size(), (Vec2{1000, 90}));
}

TEST_F(WidgetTest, AButtonOutlivesAListenerThatThrows) {
    auto& button = Make<ZButton>(R"(<use template="GreenButton"/>)");
    button.AddOnClickListener([] { throw Error("broken"); });
    for (int tap = 0; tap < 2; ++tap) {
        Host().Tap(button.Node());
        RunFor(0.2);
    }
    // Two exceptions from two taps show that the first throw neither removed the listener nor left
    // the button locked.
    EXPECT_EQ(TakeExceptions().size(), 2U);
}

TEST_F(WidgetTest, AToggleHoldsBackOnlyTheNextSelection) {
    auto& toggle = Make<ZToggle>(R"(<use template="Switch"/>)");
    std::vector<std::string> heard;
    toggle.ZTogglePreSelect.Add(this, [&] { heard.emplace_back("asked"); });
    toggle.ZToggleEvent.Add(this, [&] { heard.emplace_back(toggle.Selected() ? "on" : "off"); });
    toggle.SetDelayTime(0.3f);
    Host().Tap(toggle.Node());
    RunFor(0.2);
    // After 0.2 of the 0.3 seconds the toggle has asked but not yet switched.
    EXPECT_THAT(heard, ElementsAre("asked"));
    RunFor(0.2);
    Host().Tap(toggle.Node());
    // The delay was used up by the first selection, so the second tap is answered without running
    // any time.
    EXPECT_THAT(heard, ElementsAre("asked", "on", "asked", "off"));
}

TEST_F(WidgetTest, AGroupSelectsSilentlyAndASelectedTabIgnoresTaps) {
    auto& tabs = Make<ZToggleGroup>(R"(<use template="TabBar"><use template="Tab" name="Tab{i}" repeat="2"/></use>)");
    tabs.ToggleList[1]->ZToggleEvent.Add(this, [this] { ++Calls; });
    tabs.SetSelectedToggle(tabs.ToggleList[0], false);
    Tap("Tab1");
    EXPECT_TRUE(tabs.ToggleList[1]->Selected());
    tabs.SetSelectedToggle(0);
    EXPECT_FALSE(tabs.ToggleList[1]->Selected());
    // The second tab has been both selected and deselected by now, yet its listener heard nothing.
    EXPECT_EQ(Calls, 0);
}

TEST_F(WidgetTest, ADragBelongsToTheScrollViewAlongWhichItBegins) {
    // These are references, so they follow the contents through both drags.
    const Vec2& page = MakePage().Content().AnchoredPosition;
    const Vec2& shelf = Find("Shelf/Content").AnchoredPosition;
    // Both drags begin on the shelf. This one is mostly sideways, so the shelf takes all of it and
    // the page ignores its 100 upward.
    Host().DragFrom({800, 1500}, {-400, 100});
    EXPECT_LT(shelf.X, -300);
    EXPECT_EQ(page.Y, 0);

    const float scrolled = shelf.X;
    // Mostly upright, so the page scrolls although the drag starts on the shelf, and the shelf
    // ignores the 100 sideways.
    Host().DragFrom({800, 1400}, {-100, 400});
    EXPECT_EQ(shelf.X, scrolled);
    EXPECT_GT(page.Y, 300);
}

TEST_F(WidgetTest, TheDragLimitStopsAPullPastTheEnd) {
    const Vec2& page = MakePage().Content().AnchoredPosition;
    float furthest = 0;
    // The content may spring back on release, so the furthest point is sampled on every update and
    // not read at the end.
    App().On(Phase::Update).Add(this, [&] { furthest = std::min(furthest, page.Y); });
    Host().DragFrom({500, 1200}, {0, -1000}, 1);
    // A pull of 1000 gets no further than about the limit of 80; the tolerance accepts -91 to -79.
    EXPECT_NEAR(furthest, -85, 6);
}

TEST_F(WidgetTest, ASnapMovesByHalfTheContentAndSaysWhenItIsThere) {
    MakePage();
    auto& shelf = *Find("Shelf").GetComponent<ZScrollRectExtension>();
    shelf.OnHorizontalSnapToBeginningFinishedEvent.Add(this, [this] { ++Calls; });
    shelf.HorizontalSnapToEnd(0, false);
    RunFrames(2);
    // The end lies at half the content width, 3000 / 2 = 1500, not at the 2000 by which the
    // content exceeds its view.
    EXPECT_NEAR(shelf.Content().AnchoredPosition.X, -1500, 1);
    // The last argument asks for the finished event, which the snap to the end above left out.
    shelf.Snap(SnapAlignment::Horizontal, SnapLocation::Beginning, 0.6f, true);
    RunFor(1);
    EXPECT_NEAR(shelf.Content().AnchoredPosition.X, 0, 1);
    EXPECT_EQ(Calls, 1);
}

TEST_F(WidgetTest, TheNextSafeCanvasTakesOverTheWatch) {
    const std::string xml =
        R"(<node component="ZSafeCanvas" safe-area="Safe" anchor="fill"><node name="Safe" anchor="fill"/></node>)";
    auto& first = Make<ZSafeCanvas>(xml);
    Make<ZSafeCanvas>(xml);
    ZSafeCanvas::OnOrientationChange().Add(this, [this] { ++Calls; });
    // With the first canvas gone, the second must notice the changes to the screen below.
    first.Node().Destroy();
    Screen::Instance().SafeArea = {{0, 120}, {1080, 1440}};
    Screen::Instance().Orientation = ScreenOrientation::LandscapeLeft;
    RunFrames(3);
    EXPECT_EQ(ZSafeCanvas::GetSafeAreaSize(), (Vec2{1080, 1440}));
    EXPECT_TRUE(ZSafeCanvas::IsLandscape());
    // Three frames pass but the orientation changes once, so the event may be raised only once.
    EXPECT_EQ(Calls, 1);
}

TEST_F(WidgetTest, ARelayPassesOnTheClipEventsThatItKnows) {
    // The first event has no counterpart in the relay and must be passed over without a warning;
    // the second has no time of its own and still fires once.
    auto& relay = Make<AnimEventHandler>(R"(<node component="Animator AnimEventHandler" play="Open">
        <clip name="Open" length="0.2"><event call="OnOther" at="0.1"/><event call="OnLockEnd"/></clip></node>)");
    relay.LockAnimationEndedEvent.Add(this, [this] { ++Calls; });
    RunFor(0.5);
    EXPECT_EQ(Calls, 1);
    EXPECT_FALSE(WasLogged("Handler is NULL"));
}

TEST_F(WidgetTest, TheMetersReportOnceTheirWindowsAreFull) {
    Build(R"(<use template="ZProfilerRecorder" component="ZFPSCounter" log="true"/>)");
    ZProfilerRecorder::Instance().Init(true);
    const Text& stats = *Find("TxtStats").GetComponent<Text>();
    // Each frame keeps the thread busy for 20 ms of the 100 ms between frames.
    App().On(Phase::Update).Add(this, [](float) { std::this_thread::sleep_for(std::chrono::milliseconds(20)); });
    // Three frames of 0.1 seconds are enough for the rate, 1 / 0.1 = 10, but not for the frame
    // time, which still reads zero.
    RunFrames(3, 0.1f);
    EXPECT_TRUE(WasLogged("FPS: 10"));
    EXPECT_THAT(stats.Value(), HasSubstr("Frame Time: 0.0 ms"));
    RunFrames(12, 0.1f);
    const std::string text = stats.Value();
    // The 12 skips the label itself, leaving the number at the front for stod.
    const double shown = std::stod(text.substr(text.find("Frame Time: ") + 12));
    // The first sample is of the frame before the meter was on, which did not sleep.
    EXPECT_GE(shown, 18.6);
    // Of 15 samples 14 hold at least 20 ms, so the mean is at least 14 * 20 / 15 = 18.67. Staying
    // under 100 shows that the busy time is measured and not the gap between frames.
    EXPECT_LT(shown, 100);
}

} // namespace
} // namespace vantrel
