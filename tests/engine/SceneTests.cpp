/*
 * Steps scenes frame by frame and checks what components, routines, loads, anchors, templates and
 * pools have done by then. The components declared here append words to one Trace in the App's
 * store, and a test compares that text with the order it expects. Taking the trace also empties
 * it, so each comparison covers only what happened since the one before.
 */
#include "engine/scene/Binder.h"
#include "engine/scene/NodePool.h"
#include "engine/scene/SceneSingleton.h"
#include "support/engine/EngineTest.h"

namespace vantrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Trace {
    std::string Text;
};

void Note(std::string_view word) {
    App().Store<Trace>().Text.append(word).append(" ");
}

std::string TakeTrace() {
    return std::exchange(App().Store<Trace>().Text, {});
}

class Tracer : public Component {
public:
    // The words show how far the routine got. Outer goes on only once Inner has finished, and it
    // ends by throwing so that a test can see where the exception goes.
    Routine Outer() {
        Note("begin");
        co_await Inner();
        co_await EndOfFrame();
        Note("end-of-frame");
        co_await Until([this] { return IsReleased; });
        throw Error("released");
    }

    bool IsReleased = false;

private:
    Routine Inner() {
        co_await Seconds(0.1);
        Note("waited");
    }
};

class LifeTracer : public Component {
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

class Lighthouse : public Component, public SceneSingleton<Lighthouse> {
    void Awake() override { BecomeInstance(); }
};

struct Lamp : Component {
    // Bulb is looked up by node name and must exist, or the build fails; watts and glow are
    // attributes that the XML or a style may set.
    void Bind(Binder& scene) override { scene("Bulb", Bulb).Value("watts", Watts).Value("glow", Glow); }

    // Component has a member function called Node, which hides the type of that name in here,
    // hence the qualified name.
    Ref<vantrel::Node> Bulb;
    int Watts = 0;
    Color Glow;
};

REGISTER_COMPONENT(Lighthouse);
REGISTER_COMPONENT(Lamp);

using SceneTest = EngineTest;

TEST_F(SceneTest, ComponentsLiveByTheirNodesActivity) {
    Node& parent = Root().AddChild("Parent", false);
    const Ref<LifeTracer> tracer = parent.AddChild("Child").AddComponent<LifeTracer>();
    RunFrames(1);
    EXPECT_EQ(TakeTrace(), "");

    parent.SetActive(true);
    // Activation runs Awake and OnEnable at once, without a frame. Start waits for the next frame
    // and comes just before the first Update.
    EXPECT_EQ(TakeTrace(), "awake enable ");
    RunFrames(2);
    parent.SetActive(false);
    RunFrames(2);
    parent.SetActive(true);
    parent.Destroy();
    // Destroy only takes hold during the next frame, which still brings one more update before
    // disable and destroy.
    EXPECT_TRUE(tracer);
    RunFrames(1);
    EXPECT_EQ(TakeTrace(), "start update update disable enable update disable destroy ");
    EXPECT_FALSE(tracer);
}

TEST_F(SceneTest, RoutinesNestWaitAndFailAlone) {
    Tracer& tracer = Root().AddChild("Node").AddComponent<Tracer>();
    const Scheduled routine = tracer.StartRoutine(tracer.Outer());
    // The counts rest on the frame step: Inner's 0.1 s is not over after five frames but is in the
    // sixth, as with 1/60 s a frame.
    RunFrames(5);
    EXPECT_EQ(TakeTrace(), "begin ");
    RunFrames(1);
    EXPECT_EQ(TakeTrace(), "waited end-of-frame ");

    tracer.IsReleased = true;
    RunFrames(1);
    EXPECT_THAT(TakeExceptions(), ElementsAre("released"));
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(SceneTest, DeactivationEndsRoutinesButNotDelayedCalls) {
    Tracer& tracer = Root().AddChild("Node").AddComponent<Tracer>();
    tracer.StartRoutine(tracer.Outer());
    tracer.CallAfter(0.2, [] { Note("called"); });
    tracer.CallAfter(0.2, [] { Note("stopped"); }).Stop();
    tracer.Node().SetActive(false);
    RunFor(0.3);
    // Activating the node again does not revive the routine: its 0.1 s wait would be long over,
    // yet "waited" never appears.
    tracer.Node().SetActive(true);
    RunFor(0.3);
    EXPECT_EQ(TakeTrace(), "begin called ");
}

TEST_F(SceneTest, ALoadKeepsTheFirstSingleton) {
    Templates::Instance().Add("Coast", R"(<node><node component="Lighthouse"/><node name="Sand"/></node>)");
    App().Scene().Load("Coast");
    RunFrames(1);
    const Ref<Lighthouse> first = Lighthouse::Instance();
    const Ref<Node> sand = App().Scene().Find("Sand");
    App().Scene().Load("Coast");
    RunFrames(2);
    EXPECT_FALSE(sand);
    // The first Lighthouse outlives the load that removed its neighbour Sand, and the newly loaded
    // one does not stay beside it.
    EXPECT_THAT(Root().GetComponentsInChildren<Lighthouse>(), ElementsAre(first));
}

TEST_F(SceneTest, AnchorsPlaceAndStretch) {
    Node& panel = Build(R"(<node anchor="fill" inset="40 100 0 20">
                             <node name="Corner" anchor="top-right" at="-10 -10" size="100 50"/>
                             <node name="Turned" rotation="90" scale="2"><node name="Tip" at="10 0"/></node>
                           </node>)");
    // The inset reads left, top, right, bottom, and world y runs up: 40 + 1040 + 0 is the full
    // width of 1080, 20 + 1800 + 100 the full height of 1920. Corner ends 10 short of the panel's
    // top right at (1080, 1820), so it starts at (970, 1760).
    EXPECT_EQ(panel.WorldBounds(), (Rect{{40, 20}, {1040, 1800}}));
    EXPECT_EQ(panel.Find("Corner")->WorldBounds(), (Rect{{970, 1760}, {100, 50}}));

    // Turned sits in the panel's middle, (560, 920). Its scale and quarter turn take (10, 0) to
    // (0, 20); on the way back, the world offset (-20, 0) becomes (0, 10).
    Node& tip = *panel.Find("Turned/Tip");
    EXPECT_NEAR((tip.WorldPosition() - Vec2{560, 940}).Length(), 0, 0.01);
    tip.SetWorldPosition({540, 920});
    EXPECT_NEAR((tip.LocalPosition() - Vec2{0, 10}).Length(), 0, 0.01);
}

TEST_F(SceneTest, TemplatesIncludeStyleAndRepeat) {
    Templates::Instance().Add("Sheet", R"(<styles><color name="ember" value="#FF0000"/>
        <style name="Dim" watts="5" glow="ember 0.5"/><style name="Bright" style="Dim" watts="100"/></styles>)");
    Templates::Instance().Add("Fitting", R"(<node component="Lamp" style="Dim">
        <node name="Bulb" size="10"><slot/></node></node>)");
    Node& room = Build(R"(<node><use template="Fitting" name="Lamp_{i}" repeat="2" style="Bright" Bulb.size="30">
        <node name="Moth"/></use></node>)");

    // Copies count from 0, so this is the second. Bright on the use wins over the template's Dim,
    // but glow still comes from Dim because Bright does not set it. The use's children land in the
    // template's slot.
    const Lamp& lamp = *room.Find("Lamp_1")->GetComponent<Lamp>();
    EXPECT_EQ(lamp.Watts, 100);
    EXPECT_EQ(lamp.Glow, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(lamp.Bulb->Size(), (Vec2{30, 30}));
    EXPECT_EQ(lamp.Bulb->Child(0).Name(), "Moth");
}

TEST_F(SceneTest, ABadTemplateNamesItsFileLineAndField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<node component="Lamp"/>)", "Lamp needs a node named \"Bulb\""},
        {R"(<node component="Lump"/>)", "component=\"Lump\""},
        {R"(<node size="big"/>)", "size=\"big\": expected numbers"},
        {R"(<node anchor="up"/>)", "anchor=\"up\": expected one of"},
        {R"(<node sise="1"/>)", "sise=\"1\": nothing here reads"},
        {R"(<node style="Chic"/>)", "style=\"Chic\""},
        {R"(<use template="Nothing"/>)", "template=\"Nothing\""},
        {R"(<imgae/>)", "nothing here reads <imgae>"},
        {R"(<node size=1/>)", "Error parsing"},
    };
    // Each case is wrapped as the second of three lines, hence the 2 in the message, and the file
    // number rises with each Build, even a failed one.
    int number = 0;
    for (const auto& entry : cases)
        EXPECT_THAT([&] { Build(fmt::format("<node>\n{}\n</node>", entry.first)); },
                    ThrowsMessage<Error>(HasSubstr(fmt::format("Test{}.xml:2: {}", ++number, entry.second))));
    RunFrames(1);
    EXPECT_EQ(Root().ChildCount(), 0);
}

TEST_F(SceneTest, APoolHandsOutEachInstanceOnceAtATime) {
    Templates::Instance().Add("Pebble", "<node/>");
    NodePool& pool = *Build(R"(<node component="NodePool" of="Pebble"/>)").GetComponent<NodePool>();
    Node& first = pool.Spawn(Root());
    pool.Despawn(first);
    // Giving back the same node twice must count once, or the next two spawns would both return
    // it.
    pool.Despawn(first);
    EXPECT_EQ(&pool.Spawn(Root()), &first);
    EXPECT_NE(&pool.Spawn(Root()), &first);

    first.Destroy();
    RunFrames(1);
    EXPECT_EQ(pool.Instances().size(), 1);
}

} // namespace
} // namespace vantrel
