// How quickly a text's picture is made and examined for its texture: the main screen's cash counter in its own style,
// at the scale of a 720x1280 window, as it changes at every frame at rest. Its glyphs' covers are kept, as they are
// while the counter counts. Its counter is the seconds that one picture takes.

#include "engine/core/Clock.h"
#include "engine/host/HeadlessHost.h"
#include "engine/render/GlyphCovers.h"
#include "engine/render/Pictures.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextureCache.h"

#include <benchmark/benchmark.h>

namespace vantrel {
namespace {

void MakeCounterText(benchmark::State& state) {
    VirtualClock clock(DateTime::FromCalendar(2026, 3, 1, 12, 0, 0, DateTimeKind::Utc));
    HeadlessHost host(ApplicationSettings{.AssetsFolder = VANTREL_ASSETS_DIR, .Seed = 1}, clock);
    host.Start();
    const TextLayout layout = LayOutText("321.54AU", {.FontSize = 44, .Outline = 6, .Shadow = {0, -3}}, {0, 68});
    const TextPicture picture{layout, 720 / 1080.0f, {1, 1, 1, 1}};
    GlyphCovers covers;
    picture.Make(covers);
    const bool examines = state.range(0) != 0;
    for ([[maybe_unused]] auto frame : state) {
        if (examines)
            benchmark::DoNotOptimize(TextureCache::Examined(picture.Make(covers)).OpaqueParts.size());
        else
            benchmark::DoNotOptimize(picture.Make(covers).Pixels.data());
    }
    state.counters["picture_seconds"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(MakeCounterText)->ArgName("examined")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vantrel
