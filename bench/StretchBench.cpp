// How quickly software lays a turning picture: rays of one colour that fade outwards, with clear gaps between them,
// scaled up across much of a 720x1280 window, as a popup's backdrop turns them. Its counter is the seconds that a pixel
// of their box takes.

#include "engine/render/Pictures.h"
#include "engine/render/compositor/Ink.h"
#include "engine/render/compositor/SoftwareStretch.h"
#include "engine/render/compositor/TurnedQuarters.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace vantrel {
namespace {

constexpr int PICTURE_SIZE = 386;
constexpr float SCALE = 1.74f;

/// White, fading from the middle outwards, in twelve rays, with a soft edge as the game makes one.
Bitmap Rays() {
    Bitmap rays(PICTURE_SIZE - 2, PICTURE_SIZE - 2);
    const float middle = static_cast<float>(rays.Width) / 2;
    for (int y = 0; y < rays.Height; ++y)
        for (int x = 0; x < rays.Width; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - middle;
            const float dy = static_cast<float>(y) + 0.5f - middle;
            const float reach = std::clamp(1.2f - std::hypot(dx, dy) / middle, 0.0f, 1.0f);
            const float turn =
                std::fmod(std::atan2(dy, dx) + 2 * std::numbers::pi_v<float>, std::numbers::pi_v<float> / 6);
            const float alpha = turn < std::numbers::pi_v<float> / 12 ? reach * 0.22f : 0;
            if (alpha > 0)
                rays.At(x, y) = {255, 255, 255, static_cast<std::uint8_t>(std::lround(alpha * 255))};
        }
    Bitmap picture = WithSoftEdge(rays);
    MakeOwnQuarterTurn(picture);
    return picture;
}

void LayTurningRays(benchmark::State& state) {
    const Bitmap rays = Rays();
    const Ink ink(rays);
    Bitmap window(720, 1280, {90, 40, 30, 255});
    const PixelArea area{window.Width, window.Height, window.Width};
    const float side = PICTURE_SIZE * SCALE;
    const int corner = static_cast<int>(std::lround(side / 2));
    const PixelRect box{360 - corner, 500 - corner, 2 * corner, 2 * corner};
    float degrees = 0;
    TurnedQuarters quarters;
    for ([[maybe_unused]] auto frame : state) {
        // As the game lays them: a quarter of their box sampled, and turned for the rest.
        const Transform toWindow = Transform::From({360, 500}, degrees, {SCALE, SCALE}) *
                                   Transform{.Origin = {-PICTURE_SIZE / 2.0f, -PICTURE_SIZE / 2.0f}};
        quarters.Make(rays, ink, TurnedQuarters::Snapped(rays, ink, toWindow), {}, WidestRegisters());
        quarters.Lay(&window.At(box.X, box.Y), area, box, WidestRegisters());
        benchmark::DoNotOptimize(window.Pixels.data());
        degrees += 0.2f;
    }
    state.counters["pixel_seconds"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * box.Width * box.Height,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(LayTurningRays)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vantrel
