/*
 * Measures what a frame of a crowded scene costs, once stepped alone and once stepped and drawn in
 * software. Both benchmarks build a BusyScene of their own before the timed loop, so loading,
 * instantiating and the first step stay out of the figures. A timed step advances the game by a
 * fixed sixtieth of a second and then sets the counter's text.
 */
#include "engine/animation/Tween.h"
#include "engine/assets/AssetGroups.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/render/Renderer.h"
#include "engine/render/Text.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"

#include <benchmark/benchmark.h>

namespace vantrel {
namespace {

constexpr float FRAME = 1.0f / 60;
constexpr int STALLS = 120;
constexpr int PRODUCTS = 300;

// Ten nodes, so 120 stalls make 1,200 of the scene's nodes; the last three have no picture and
// only add to the count.
constexpr const char* STALL = R"(
    <image sprite="Frame_StoreItem" size="250 280">
      <image sprite="Icon_Worker" at="0 50"/>
      <image sprite="Icon_Star" size="48" at="90 100"/>
      <text text="LEVEL 12" font-size="32" outline="4" at="0 -30"/>
      <node at="0 -90"><image sprite="Icon_HardCurrency" size="48" at="-70 0"/><text text="1.25K" outline="4"/></node>
      <node><node/><node/></node>
    </image>)";

/// 1,500 active nodes: a sky, a row of stalls five screens long, and 300 tweened sprites that are all on the screen.
struct BusyScene {
    BusyScene() {
        AssetGroups::Instance().Load("Common");
        Templates::Instance().Add("Sky", R"(<image sprite="Image_Galaxy_Background" anchor="fill"/>)");
        Templates::Instance().Add("Stall", STALL);
        Templates::Instance().Add("Mover", R"(<image sprite="Icon_Gift" size="80"/>)");
        Templates::Instance().Add("Counter", R"(<text font-size="56" outline="6" anchor="top" size="400 80"/>)");

        Node& sky = Instantiate("Sky", Root());
        for (int i = 0; i < STALLS; ++i) {
            // Six stalls fill a column before the next one begins: i = 7 gives quot 1 and rem 1,
            // which is the position 405, 480.
            const std::div_t cell = std::div(i, 6);
            Instantiate("Stall", sky)
                .SetWorldPosition(
                    {135 + 270 * static_cast<float>(cell.quot), 160 + 320 * static_cast<float>(cell.rem)});
        }
        for (int i = 0; i < PRODUCTS; ++i) {
            Node& mover = Instantiate("Mover", sky);
            mover.SetWorldPosition({40, 60 + 6 * static_cast<float>(i)});
            // The last argument runs from 2 to 6 in steps of 0.25, so that neighbours do not move
            // in step: i = 5 gives 3.25.
            Tweens::LocalMoveX(mover, 500, 2 + static_cast<float>(i % 17) / 4).Yoyo();
        }
        Counter = Instantiate<Text>("Counter", sky);
        Game.Step(FRAME);
    }

    Node& Root() { return Game.Scene().Root(); }

    void Step() {
        Game.Step(FRAME);
        Counter->SetText(std::to_string(Game.FrameCount() * 37));
    }

    // Must stay declared before Game, whose initializer uses it; members are destroyed in reverse,
    // so it also outlives the application.
    VirtualClock Clock{DateTime::FromCalendar(2026, 3, 1, 12, 0, 0, DateTimeKind::Utc)};
    Application Game{{.AssetsFolder = VANTREL_ASSETS_DIR}, std::make_shared<GameClock>(Clock)};
    Ref<Text> Counter;
};

/// The budget is 30 µs.
void StepScene(benchmark::State& state) {
    BusyScene scene;
    for ([[maybe_unused]] auto _ : state)
        scene.Step();
}
BENCHMARK(StepScene)->Unit(benchmark::kMicrosecond);

/// The budget is 4 ms.
void DrawSceneInSoftware(benchmark::State& state) {
    BusyScene scene;
    Renderer renderer(540, 960);
    // Drawn once untimed, so that work which only a first draw needs is not measured.
    renderer.Draw(scene.Root());
    for ([[maybe_unused]] auto _ : state) {
        scene.Step();
        renderer.Draw(scene.Root());
    }
}
BENCHMARK(DrawSceneInSoftware)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vantrel
