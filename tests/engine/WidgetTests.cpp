/*
 * Plays taps, drags, wheel turns and keys into widgets built from XML, then checks clicks, scroll
 * positions, values and layout boxes. Opening a scene hooks every button in it, so the names in
 * Clicks show which buttons answered and in what order. Input takes effect as frames run, which is
 * why tests that press or move a pointer directly run a frame before they look.
 */
#include "engine/input/Device.h"
#include "engine/input/Input.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Text.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "support/engine/EngineTest.h"

namespace vantrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Vec2 MIDDLE = DESIGN_SIZE / 2;

class WidgetTest : public EngineTest {
protected:
    template <class T>
    static T& Get(std::string_view name) {
        return *Ref(Find(name).GetComponent<T>());
    }

    /// Builds a scene whose buttons note their clicks.
    void Open(std::string xml) {
        // Only buttons present now are hooked. The lambda keeps its own copy of the Ref, as the
        // loop variable is gone by the time a click comes.
        for (const Ref<Button>& button : Build(std::move(xml)).GetComponentsInChildren<Button>())
            button->OnClick.Add(this, [this, button] { Clicks.push_back(button->Node().Name()); });
        RunFrames(1);
    }

    /// A list 1000 high with 2000 of content, whose first row scrolls sideways.
    void OpenLists() {
        // Outer can travel 2000 - 1000 = 1000 upwards. The inner row is 4 * 400 = 1600 wide in a
        // list stretched to 800, so it can travel 800 sideways.
        Open(R"(<scroll name="Outer" size="800 1000">
                  <column name="Content" anchor="fill-top" fit="height" stretch="true">
                    <scroll name="Inner" direction="horizontal" size="0 500">
                      <row name="Content" anchor="fill-left" fit="width"><button name="Cell{i}" repeat="4" size="400"/></row>
                    </scroll>
                    <button name="Row{i}" repeat="3" size="0 500"/>
                  </column>
                </scroll>)");
    }

    // Y grows as the list moves on to lower rows, while X falls below zero as it moves on to cells
    // further right.
    static Vec2 Scrolled(std::string_view name) { return Get<ScrollView>(name).Content().AnchoredPosition; }

    /// Left, top, width and height within the parent, whose top left corner is (0, 0) and whose y runs down.
    static std::array<float, 4> Box(std::string_view name) {
        const Rect box = Find(name).WorldBounds();
        const Rect parent = Find(name).Parent()->WorldBounds();
        // World y runs up, so the distance from the top is measured between the two upper edges.
        return {box.Min.X - parent.Min.X, parent.Max().Y - box.Max().Y, box.Size.X, box.Size.Y};
    }

    std::vector<std::string> Clicks;
};

TEST_F(WidgetTest, ATapGoesToWhatIsDrawnOnTopAndBubblesUp) {
    Open(R"(<node anchor="fill">
              <canvas order="1"><button name="Raised" at="300 0" size="100"/></canvas>
              <button name="Under" size="800"><image name="Icon" tint="#FFFFFF" size="100"/></button>
              <mask size="10" at="-300 0"><button name="Clipped" size="300"/></mask>
              <group blocks-pointers="false"><area size="900"/></group>
            </node>)");
    Tap("Raised");
    Tap("Icon");
    // This point lies inside Clipped's 300 square but outside its mask of 10, so the tap falls
    // through to Under. Tapping Clipped itself hits its centre, which the mask leaves open. The
    // area of 900 would cover everything if its group blocked pointers.
    Host().TapAt(MIDDLE + Vec2{-300, 100});
    Tap("Clipped");
    EXPECT_THAT(Clicks, ElementsAre("Raised", "Under", "Under", "Clipped"));

    Build(R"(<area name="Dim" anchor="fill"/>)");
    EXPECT_THAT([&] { Tap("Under"); }, ThrowsMessage<Error>(HasSubstr("is covered by Dim")));
}

TEST_F(WidgetTest, AClickNeedsAWillingButtonFromPressToRelease) {
    Open(R"(<group name="Group"><button name="Btn" size="200"/></group>)");
    // The button reaches 100 from its centre, so this drag lets go outside it and is no click; the
    // one of 50 at the end stays inside.
    Drag("Btn", {300, 0});
    Get<CanvasGroup>("Group").Interactable = false;
    Tap("Btn");
    Get<CanvasGroup>("Group").Interactable = true;

    Input& input = Input::Instance();
    input.Press(0, MIDDLE);
    RunFrames(1);
    EXPECT_LT(Find("Btn").Scale.X, 1);
    // Disabling the input drops the press under way, so the release after enabling it again must
    // not click, and the button returns to full size.
    input.SetEnabled(false);
    Host().TapAt(MIDDLE);
    input.SetEnabled(true);
    input.Release(0, MIDDLE);
    RunFrames(1);
    EXPECT_EQ(Find("Btn").Scale.X, 1);
    EXPECT_THAT(Clicks, ElementsAre());

    Drag("Btn", {50, 0});
    EXPECT_THAT(Clicks, ElementsAre("Btn")) << "with nothing to drag, a slip of the finger is still a tap";
}

TEST_F(WidgetTest, ADragScrollsTheListThatRunsItsWayAndClicksNothing) {
    OpenLists();
    Drag("Cell0", {-200, 40});
    EXPECT_LT(Scrolled("Inner").X, -150);
    EXPECT_EQ(Scrolled("Outer").Y, 0);

    // The finger starts on the sideways list but moves mostly up, so the outer list takes the drag
    // and Inner keeps its place.
    Drag("Cell1", {-40, 200});
    const Vec2 inner = Scrolled("Inner");
    const float released = Scrolled("Outer").Y;
    EXPECT_NEAR(released, 200, 30);
    RunFor(5);
    EXPECT_GT(Scrolled("Outer").Y, released + 200) << "it coasts";
    EXPECT_EQ(Scrolled("Inner"), inner);
    EXPECT_THAT(Clicks, ElementsAre());
}

TEST_F(WidgetTest, AListSpringsBackAndThenFallsSilent) {
    OpenLists();
    int changes = 0;
    Get<ScrollView>("Outer").OnValueChanged.Add(this, [&] { ++changes; });
    Drag("Row0", {0, -400});
    // Pulled beyond its start, the list gives way but moves less than the 400 the finger does.
    EXPECT_THAT(Scrolled("Outer").Y, testing::AllOf(testing::Lt(-50), testing::Gt(-300)));
    RunFor(2);
    EXPECT_NEAR(Scrolled("Outer").Y, 0, 0.01);
    // Resetting the count here lets the next second prove that a list at rest sends no more
    // changes.
    EXPECT_GT(std::exchange(changes, 0), 10);
    RunFor(1);
    EXPECT_EQ(changes, 0);
}

TEST_F(WidgetTest, TheWheelAndThePositionBringRowsIntoSight) {
    OpenLists();
    EXPECT_THAT([&] { Tap("Row2"); }, ThrowsMessage<Error>(HasSubstr("out of sight")));
    // The pointer is over the sideways list, which has no use for a vertical wheel, so the turn
    // goes to Outer and stops at its end, 1000.
    Input::Instance().Scroll(Find("Cell0").WorldPosition(), {0, -50});
    RunFor(1);
    EXPECT_EQ(Scrolled("Outer").Y, 1000);
    EXPECT_EQ(Scrolled("Inner").X, 0);
    Tap("Row2");

    ScrollView& list = Get<ScrollView>("Outer");
    list.Content().AddChild("Added").SizeDelta.Y = 300;
    // Zero is the bottom end. No frame has run since the row was added, so the call itself must
    // take in the new height: 2300 - 1000 = 1300.
    list.SetVerticalNormalizedPosition(0);
    EXPECT_EQ(Scrolled("Outer").Y, 1300);
}

TEST_F(WidgetTest, TogglesSlidersAndJoysticksFollowThePointer) {
    Open(R"(<column anchor="fill" spacing="50">
              <toggle name="Sound" size="100"><node name="On"/><node name="Off"/></toggle>
              <slider name="Volume" size="400 50" max="10" whole-numbers="true" interactable="true">
                <node name="Fill" anchor="fill"/>
              </slider>
              <joystick name="Stick" size="200" axes="horizontal"><node name="Handle"/></joystick>
            </column>)");
    Tap("Sound");
    EXPECT_TRUE(Get<Toggle>("Sound").IsOn() && App().Scene().Find("On") && !App().Scene().Find("Off"));

    Drag("Volume", {90, 0});
    // The drag starts at the middle, so it ends at 290 of 400, or 7.25 of 10, which rounds to 7.
    // Fill then covers 0.7 * 400 = 280.
    EXPECT_EQ(Get<Slider>("Volume").Value(), 7);
    EXPECT_FLOAT_EQ(Find("Fill").Size().X, 280);
    // NaN fails every comparison, so an ordinary clamp would let it through.
    Get<Slider>("Volume").SetValue(NAN);
    EXPECT_EQ(Get<Slider>("Volume").Value(), 0);

    Input::Instance().Press(0, Find("Stick").WorldPosition() + Vec2{50, 30});
    RunFrames(1);
    EXPECT_EQ(Get<Joystick>("Stick").Horizontal(), 0.5f);
    Input::Instance().Move(0, {0, 0});
    RunFrames(1);
    // With a radius of 100, an offset of 50 gave 0.5. A far corner gives the full -1, as the
    // vertical part does not count towards the limit.
    EXPECT_EQ(Get<Joystick>("Stick").Horizontal(), -1);
    Host().Away(1);
    RunFrames(1);
    EXPECT_EQ(Get<Joystick>("Stick").Horizontal(), 0);
}

TEST_F(WidgetTest, AFieldEditsWholeCharactersUpToItsLimit) {
    Open(
        R"(<field name="Field" size="600 100" limit="6"><text name="Text" anchor="fill"/><node name="Placeholder"/></field>)");
    std::string submitted;
    Get<TextField>("Field").OnSubmit.Add(this, [&](const std::string& text) { submitted = text; });
    Tap("Field");
    Type("<b>éñü and more");
    // The limit counts characters, not bytes: the accented letters take two bytes each. Typed tags
    // stay visible as text.
    EXPECT_EQ(Get<Text>("Text").PlainText(), "<b>éñü");
    EXPECT_FALSE(App().Scene().Find("Placeholder"));

    Device::Instance().SetClipboard("\nxyz");
    // Left and Backspace remove ñ, Home and Delete remove "<", which leaves "b>éü". The limit of 6
    // then has room for two pasted characters, and the line break among them becomes a space.
    for (const Key key : {Key::Left, Key::Backspace, Key::Home, Key::Delete, Key::Paste, Key::Enter})
        Input::Instance().PressKey(key);
    RunFrames(1);
    EXPECT_EQ(submitted, " xb>éü");

    Host().TapAt({10, 10});
    EXPECT_FALSE(Get<TextField>("Field").IsFocused());
}

TEST_F(WidgetTest, LayoutsPlaceTheirChildrenAndLeaveThemAloneUntilAChange) {
    Open(R"(<column name="Page" size="500 0" fit="height" padding="10 20" spacing="5" stretch="true">
              <row name="Bar" size="0 100" spacing="10" align="top">
                <node name="Icon" size="60" pivot="0"/>
                <node name="Rest" size="0 40" component="LayoutItem" grow="1"/>
                <node size="999" component="LayoutItem" ignore="true"/>
              </row>
              <grid name="Grid" cell="150 50" spacing="10" fit="height" align="top-left"><node name="Cell{i}" repeat="4"/></grid>
            </column>)");
    // Bar is 500 - 2 * 10 = 480 wide, so Rest grows to 480 - 60 - 10 = 410; the ignored node takes
    // neither room nor spacing. Grid starts at 20 + 100 + 5 = 125 and fits three cells to a row,
    // so the fourth opens a second row and the height is 50 + 10 + 50 = 110.
    EXPECT_THAT(Box("Icon"), ElementsAre(0, 0, 60, 60));
    EXPECT_THAT(Box("Rest"), ElementsAre(70, 0, 410, 40));
    EXPECT_THAT(Box("Grid"), ElementsAre(10, 125, 480, 110));
    EXPECT_THAT(Box("Cell3"), ElementsAre(0, 60, 150, 50));
    EXPECT_EQ(Find("Page").Size().Y, 255);

    Find("Icon").AnchoredPosition.X += 7;
    Find("Cell0").SetActive(false);
    RunFrames(1);
    // Icon keeps its shift because nothing that Bar's layout depends on has changed. Three cells
    // need one row, which takes 60 off the page.
    EXPECT_EQ(Box("Icon")[0], 7);
    EXPECT_EQ(Find("Page").Size().Y, 195);
}

TEST_F(WidgetTest, ABubbleFollowsItsTextAtOnceWhenAsked) {
    Open(
        R"(<column name="Bubble" fit="both" padding="20"><text name="Say" component="FitToContent" max-width="300">Hi</text></column>)");
    const Vec2 small = Find("Bubble").Size();
    EXPECT_LT(small.X, 150);
    Get<Text>("Say").SetText("A sentence that is long enough to need several lines");
    // Rebuild does the work that would otherwise wait for a frame: the text stops at its maximum
    // of 300, and two paddings of 20 make 340.
    Layout::Rebuild(Find("Bubble"));
    EXPECT_EQ(Find("Bubble").Size().X, 340);
    EXPECT_GT(Find("Bubble").Size().Y, small.Y + 80);
}

} // namespace
} // namespace vantrel
