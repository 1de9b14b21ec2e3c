// A minimised game, as its window runs it: every thread of the process, in real time, on the disk.

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/host/WindowHost.h"
#include "platform/backend/BackendTransport.h"
#include "shell/Game.h"
#include "shell/GameBoot.h"
#include "shell/IntroDataStore.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>

namespace vantrel {
namespace {

constexpr double MEASURED_SECONDS = 10;

double ProcessSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// The budget is 1% of a core.
void PausedGame(benchmark::State& state) {
    // Without a display the window is drawn off screen, and the sound goes nowhere, at the pace of a real device.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const TemporaryFolder data;
    const SystemClock clock;
    const Object player;
    for ([[maybe_unused]] const auto run : state) {
        WindowHost host("Vantrel", {.AssetsFolder = VANTREL_ASSETS_DIR, .DataFolder = data.Path()}, clock, [&] {
            BootGame(BootOptions{}, TransportMode::Background);
            IntroDataStore::SetIsFinishedSuccess(true);
            // Minimised once the main screen is there.
            App().On(Phase::EndOfFrame).Add(&player, [] {
                if (Game::HasInstance() && Game::Instance().PresentationLayer().Initialized && !App().IsPaused())
                    App().SetPaused(true);
            });
        });
        // Measured from the first wait, once the pause has saved the game.
        std::optional<std::pair<std::chrono::steady_clock::time_point, double>> start;
        host.OnPausedWait.Add(&host, [&] {
            const auto now = std::chrono::steady_clock::now();
            if (!start)
                start = {now, ProcessSeconds()};
            const double seconds = std::chrono::duration<double>(now - start->first).count();
            if (seconds < MEASURED_SECONDS)
                return;
            state.counters["core_percent"] = 100 * (ProcessSeconds() - start->second) / seconds;
            App().RequestQuit();
        });
        host.Run();
    }
}

BENCHMARK(PausedGame)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace vantrel
