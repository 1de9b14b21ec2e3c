// How quickly software lays a turning picture: rays that fade outwards, with clear gaps between them, scaled up
// across much of a 720x1280 window, as a popup's backdrop turns them. Its counter is the seconds that a pixel of their
// box takes.

#include "engine/render/compositor/SoftwareStretch.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace vantrel {
namespace {

constexpr int PICTURE_SIZE = 386;
constexpr float SCALE = 1.74f;

/// White, fading from the middle outwards, in twelve rays.
Bitmap Rays() {
    Bitmap rays(PICTURE_SIZE, PICTURE_SIZE);
    const float middle = PICTURE_SIZE / 2.0f;
    for (int y = 1; y < PICTURE_SIZE - 1; ++y)
        for (int x = 1; x < PICTURE_SIZE - 1; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - middle;
            const float dy = static_cast<float>(y) + 0.5f - middle;
            const float reach = std::clamp(1.2f - std::hypot(dx, dy) / middle, 0.0f, 1.0f);
            const float turn =
                std::fmod(std::atan2(dy, dx) + 2 * std::numbers::pi_v<float>, std::numbers::pi_v<float> / 6);
            const float alpha = turn < std::numbers::pi_v<float> / 12 ? reach * 0.22f : 0;
            if (alpha > 0)
                rays.At(x, y) = {255, 255, 255, static_cast<std::uint8_t>(std::lround(alpha * 255))};
        }
    return rays;
}

void LayTurningRays(benchmark::State& state) {
    const Bitmap rays = Rays();
    Bitmap window(720, 1280, {90, 40, 30, 255});
    const PixelArea area{window.Width, window.Height, window.Width};
    const float side = PICTURE_SIZE * SCALE;
    const int corner = static_cast<int>(std::lround(side / 2));
    const PixelRect box{360 - corner, 500 - corner, 2 * corner, 2 * corner};
    float degrees = 0;
    for ([[maybe_unused]] auto frame : state) {
        const Transform toWindow = Transform::From({360, 500}, degrees, {SCALE, SCALE}) *
                                   Transform{.Origin = {-PICTURE_SIZE / 2.0f, -PICTURE_SIZE / 2.0f}};
        DrawTransformed(rays, toWindow, {}, &window.At(box.X, box.Y), area, box, true);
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
