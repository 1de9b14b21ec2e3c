// A returning player's start, as the window runs it: in real time, on the disk, and drawn at 60 frames a second.

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/render/Renderer.h"
#include "platform/backend/BackendTransport.h"
#include "shell/Game.h"
#include "shell/GameBoot.h"
#include "shell/IntroDataStore.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

namespace vantrel {
namespace {

using Time = std::chrono::steady_clock;

double SecondsSince(Time::time_point start) {
    return std::chrono::duration<double>(Time::now() - start).count();
}

/// Up to the main screen's first drawn frame. Nothing when that does not come.
std::optional<double> SecondsToStart(const std::string& dataFolder) {
    const Time::time_point start = Time::now();
    const SystemClock clock;
    Application application({.AssetsFolder = VANTREL_ASSETS_DIR, .DataFolder = dataFolder},
                            std::make_shared<GameClock>(clock));
    Renderer renderer(540, 960);
    BootGame(BootOptions{}, TransportMode::Background);
    IntroDataStore::SetIsFinishedSuccess(true);

    for (Time::time_point frame = Time::now();
         !Game::HasInstance() || !Game::Instance().PresentationLayer().Initialized;) {
        if (SecondsSince(start) > 60)
            return std::nullopt;
        std::this_thread::sleep_until(frame + std::chrono::microseconds(16'667));
        App().Step(static_cast<float>(SecondsSince(std::exchange(frame, Time::now()))));
        renderer.Draw(App().Scene().Root());
    }
    const double seconds = SecondsSince(start);
    App().Quit();
    return seconds;
}

/// The budget is 1.8 s, of which the full bar takes one.
void LaterStart(benchmark::State& state) {
    const TemporaryFolder data;
    SecondsToStart(data.Path());
    for ([[maybe_unused]] const auto run : state) {
        const std::optional<double> seconds = SecondsToStart(data.Path());
        if (!seconds)
            return state.SkipWithError("the game did not reach its main screen");
        state.SetIterationTime(*seconds);
    }
}

BENCHMARK(LaterStart)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vantrel
