// The game as players launch it: a process of its own in a window drawn in software, on a saved full sector, and
// measured from outside.

#include "FullSector.h"
#include "GameProcess.h"
#include "VirtualDisplay.h"
#include "engine/core/Error.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <thread>

namespace vantrel {
namespace {

using namespace std::chrono_literals;

/// The wait for a start, after which it has failed.
constexpr auto LONGEST_START = 60s;
/// Once at the main screen. Long enough for what the start alone uses to be let go: pictures unused for half a
/// minute, and the pages that were read to cut them.
constexpr auto SETTLING = 40s;
constexpr auto LOOK = 1ms;

/// A saved full sector, made once. Its clock ends about now, so that a launch finds the player away for no more than
/// the bench has taken.
const std::string& FullSectorSave() {
    static const TemporaryFolder folder;
    static const bool isMade = [] {
        FullSector sector(folder.Path());
        sector.Quit();
        return true;
    }();
    (void)isMade;
    return folder.Path();
}

/// Each launch has a copy of its own, so that every start finds the same save.
class Launch {
public:
    explicit Launch(VirtualDisplay& display, std::optional<std::pair<int, int>> windowSize = {}) : _display(display) {
        std::filesystem::copy(FullSectorSave(), _data.Path(), std::filesystem::copy_options::recursive);
        _display.ForgetFrames();
        _game.emplace(VANTREL_PLAYER_PROGRAM, _data.Path(), display.Name(), windowSize);
    }

    /// Seconds from the launch to the first frame shown of the main screen.
    double AwaitMainScreen() {
        while (!_game->HasReachedMainScreen()) {
            _display.Pump(LOOK);
            if (std::chrono::steady_clock::now() - _game->Started() > LONGEST_START)
                throw Error("the game did not reach its main screen");
        }
        // Frames before the main screen began are the loading screen's.
        _display.ForgetFrames();
        if (!_display.AwaitFrame(LONGEST_START))
            throw Error("the main screen did not show");
        return std::chrono::duration<double>(_display.LatestFrame() - _game->Started()).count();
    }

    GameProcess& Game() { return *_game; }

private:
    VirtualDisplay& _display;
    TemporaryFolder _data;
    std::optional<GameProcess> _game;
};

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// The budget is 100 MB once settled, at either size of window.
void LaunchedFullSector(benchmark::State& state) try {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    FullSectorSave();
    VirtualDisplay display;
    for ([[maybe_unused]] const auto run : state) {
        Launch launch(display, std::pair{width, height});
        launch.AwaitMainScreen();
        if (display.WindowSize() != std::pair{width, height})
            throw Error("the window did not take its size");
        std::this_thread::sleep_for(SETTLING);
        const GameProcess::Memory memory = launch.Game().ReadMemory();
        state.counters["resident_MB"] = memory.Resident;
        state.counters["peak_MB"] = memory.Peak;
        launch.Game().Quit();
    }
} catch (const std::exception& error) {
    state.SkipWithError(error.what());
}

/// The budget is 1.8 s, of which the full bar takes one. Each start but the first, which fills the disk's cache.
void LaunchToMainScreen(benchmark::State& state) try {
    FullSectorSave();
    VirtualDisplay display;
    Launch(display).AwaitMainScreen();
    std::vector<double> seconds, cpuSeconds;
    for ([[maybe_unused]] const auto run : state) {
        Launch launch(display);
        seconds.push_back(launch.AwaitMainScreen());
        cpuSeconds.push_back(launch.Game().CpuSeconds());
        launch.Game().Quit();
        state.SetIterationTime(seconds.back());
    }
    state.counters["median_s"] = Median(seconds);
    state.counters["fastest_s"] = std::ranges::min(seconds);
    state.counters["slowest_s"] = std::ranges::max(seconds);
    state.counters["cpu_s"] = Median(cpuSeconds);
} catch (const std::exception& error) {
    state.SkipWithError(error.what());
}

BENCHMARK(LaunchedFullSector)
    ->Args({540, 960})
    ->Args({720, 1280})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);
BENCHMARK(LaunchToMainScreen)->Iterations(7)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vantrel
