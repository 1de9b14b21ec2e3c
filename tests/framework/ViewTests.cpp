/*
 * Exercises views, tooltips, controllers and the factory that builds them from templates. The view
 * tests record the state seen inside each hook, because typed and untyped views switch visibility,
 * node and data in different orders. The controller tests let every refresh append to one shared
 * record, so its final text shows who ran and when.
 */
#include "engine/render/Text.h"
#include "framework/gallery/GiftPopup.h"
#include "framework/log/ZLog.h"
#include "framework/mvc/ZController.h"
#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZMvcFactory.h"
#include "framework/resource/ZResourceDataCollection.h"
#include "framework/resource/ZResourceService.h"
#include "framework/ui/ZTooltip.h"
#include "support/engine/EngineTest.h"

namespace vantrel {
namespace {

using testing::ElementsAre;

struct NoteData {
    std::string Text;
};

struct SignedNoteData : NoteData {
    std::string Author;
};

/// Writes down whether it is visible and active in each hook.
template <class Base>
struct Spy : Base {
    std::vector<std::string> Steps;

    void Note(std::string_view step) {
        // Two digits follow the step: visible, then active. The this-> is needed because the base
        // depends on the template parameter.
        Steps.push_back(fmt::format("{} {:d}{:d}", step, this->Visible(), this->Node().IsActiveSelf()));
    }
    void OnEnable() override { Note("enable"); }
    void OnShow() override { Note("show"); }
    void OnHide() override { Note("hide"); }
};

class ViewTest : public EngineTest {
protected:
    template <class T>
    T& Add() {
        // The node starts inactive, so OnEnable is first heard from Show and not when the
        // component is added.
        return Root().AddChild("View", false).AddComponent<T>();
    }
};

TEST_F(ViewTest, ATypedViewAnnouncesItsHideAndThenDropsItsData) {
    auto& view = Add<Spy<ZBehaviour<NoteData>>>();
    view.OnHideEvent.Add(this, [&] { view.Note(view.Data().Text); });
    view.Show({.Text = "event"});
    const NoteData& held = view.Data();
    view.Hide();

    // A typed view is still visible and active in OnHide, but neither by the time its event goes
    // out. Data is dropped after the event, so a listener can still read it.
    EXPECT_THAT(view.Steps, ElementsAre("enable 11", "show 11", "hide 11", "event 00"));
    EXPECT_THROW(view.Data(), Error);
    EXPECT_EQ(held.Text, "event");
}

TEST_F(ViewTest, AViewThatAListenerShowsAgainKeepsTheNewData) {
    auto& view = Add<ZBehaviour<NoteData>>();
    // Showing again happens while Hide is still under way, so Hide must not drop the data after
    // the event without regard to the new showing.
    view.OnHideEvent.Add(this, [&] { view.Show({.Text = "second"}); });
    view.Show({.Text = "first"});
    view.Hide();
    EXPECT_EQ(view.Data().Text, "second");
}

TEST_F(ViewTest, AnUntypedViewSwitchesItsNodeFirstAndKeepsItsData) {
    auto& view = Add<Spy<ZBehaviour<>>>();
    view.SetData(NoteData{"kept"});
    view.Show();
    view.Hide();
    // Here the node is switched before the visible flag when showing, giving 01, and is already
    // off when OnHide runs, giving 00.
    EXPECT_THAT(view.Steps, ElementsAre("enable 01", "show 11", "hide 00"));
    EXPECT_EQ(view.Data().As<NoteData>()->Text, "kept");
}

TEST_F(ViewTest, AManagerMayGiveTheViewsOwnRecordOrADerivedOneAndNoOther) {
    auto& view = Add<ZBehaviour<NoteData>>();
    IZBehaviour& anyView = view;
    // The derived record is held by pointer and not copied, so its extra field survives; the
    // comparison below checks for the same object.
    const auto record = Share(SignedNoteData{{"signed"}, "Ada"});
    anyView.SetData(record);
    // A record of an unrelated type throws and leaves the held one in place.
    EXPECT_THROW(anyView.SetData(GiftPopupData{}), Error);
    EXPECT_EQ(view.SharedData().Get(), record.Get());
    anyView.SetData(nullptr);
    EXPECT_FALSE(view.HasData());
}

struct NoteTooltip : ZTooltip<NoteData> {
    // Reads the data, so Show must have stored it before OnInit runs.
    void OnInit() override { _txtInfo->SetText(Data().Text); }
};

REGISTER_COMPONENT(NoteTooltip);

TEST_F(ViewTest, ATooltipLiesOnItsSideOfThePointAndOnTheScreen) {
    auto& tooltip = *Build(R"(<use template="TooltipBubble" component="NoteTooltip"/>)").GetComponent<NoteTooltip>();
    const auto show = [&](ZTooltipOrientation orientation, Vec2 point) {
        // The configuration must be set before Show, which places the bubble by it.
        tooltip.TooltipConfig = {.Orientation = orientation, .Position = point};
        tooltip.Show({.Text = "Unlock the one before"});
        RunFor(0.5);
        // The arrow stays exactly on the point even where the bubble is pushed back from the edge.
        EXPECT_EQ(Find("ImgArrow").WorldPosition(), point);
        return Find("Bubble").WorldBounds();
    };
    EXPECT_GT(show(ZTooltipOrientation::Right, {500, 900}).Min.X, 500);
    EXPECT_LT(show(ZTooltipOrientation::Left, {500, 900}).Max().X, 500);
    // Y grows upwards: a bubble below the point has its top under 900, and one above has its
    // bottom over 900.
    EXPECT_LT(show(ZTooltipOrientation::Bottom, {500, 900}).Max().Y, 900);
    const Rect atTheEdge = show(ZTooltipOrientation::Top, {1000, 900});
    EXPECT_GT(atTheEdge.Min.Y, 900);
    // At X 1000 only 80 units remain to the right edge at 1080, so the bubble must shift left to
    // stay on the screen.
    EXPECT_LT(atTheEdge.Max().X, 1080);
}

struct LampModel : ZModel<NoteData> {};

struct LampView : ZView<LampModel> {
    void OnRefresh() override { _model->Dbo()->Text += " view"; }
};

// Adds the same refresh to either kind of controller, so that one test can compare them.
template <class Base>
struct Refreshing : Base {
    void OnRefresh() override { this->_model->Dbo()->Text += " controller"; }
};

using LampBehaviour = Refreshing<ZControllerBehaviour<LampModel, LampView>>;

// The templates name components as text, so these must be registered before one is built.
REGISTER_COMPONENT(LampView);
REGISTER_COMPONENT(LampBehaviour);

struct Resources : ZResourceService {
    const Element* GetViewAsset(std::string_view mainKey, std::string_view key) override {
        // Answers for one group only; another main key yields null, which the factory must report.
        return mainKey == "Common" ? GetResource(key) : nullptr;
    }
};

class TripleTest : public EngineTest {
protected:
    // Holds both components, so the same template serves a plain view and a controller behaviour.
    TripleTest() { Templates::Instance().Add("Lamp", R"(<node component="LampView LampBehaviour"/>)"); }

    ZMvcFactory Factory{Root().AddChild("Resources").AddComponent<Resources>()};
    Node& Parent = Root().AddChild("Parent");
};

TEST_F(TripleTest, BothKindsOfControllerShareTheModelWithTheirViewAndRefreshBeforeIt) {
    const auto dbo = Share(NoteData{"refreshed:"});
    const auto model = Factory.CreateModel<LampModel>(dbo);
    auto& view = Factory.CreateView<LampView>("Lamp", Parent);
    Factory.CreateController<Refreshing<ZController<LampModel, LampView>>>(model, view)->Refresh();
    Factory.CreateControllerBehaviour<LampBehaviour>("Lamp", model, Parent).Refresh();
    // Two refreshes, one by each kind, append controller and then view to the one record that the
    // model shares with the test.
    EXPECT_EQ(dbo->Text, "refreshed: controller view controller view");
}

TEST_F(TripleTest, WhatCannotBeMadeIsLoggedAndLeavesNothingBehind) {
    // An unregistered channel stays silent, so it is switched on before the messages are checked.
    ZLog::Register(ZLogName::ResourceService, ZLogState::Enable, {});
    Templates::Instance().Add("Broken", "<node");
    // The four failures differ: a name in the wrong case, a template that does not parse, an
    // unknown group, and a template without the wanted component.
    EXPECT_THROW(Factory.CreateView<LampView>("lamp", Parent), Error);
    EXPECT_THROW(Factory.CreateView<LampView>("Broken", Parent), Error);
    EXPECT_THROW(Factory.CreateView<LampView>("Lamp", "Sector_9", Parent), Error);
    EXPECT_THROW(Factory.CreateView<Text>("Lamp", "Common", Parent), Error);
    RunFrames(1);

    EXPECT_EQ(Parent.ChildCount(), 0);
    EXPECT_TRUE(WasLogged("ResourceData is NULL: (ResourceName: lamp)"));
    EXPECT_TRUE(WasLogged("Resource not found: (Location: Broken)"));
    EXPECT_TRUE(WasLogged("Asset is NULL : True)"));
    EXPECT_EQ(ZResourceDataCollection::Get("Switch").value().Location(), "kit/controls/Switch");
}

} // namespace
} // namespace vantrel
