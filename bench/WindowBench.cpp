// The game at rest as players run it: its own process, in a window on a virtual display, drawn in software at 60
// frames a second, beside a peer's animated menu at the same size that is measured over the same seconds.

#include "ChildProcess.h"
#include "FullSector.h"
#include "GameProcess.h"
#include "VirtualDisplay.h"
#include "engine/core/Files.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace vantrel {
namespace {

constexpr std::pair<int, int> WINDOW = {720, 1280};
/// For the start, the main screen's arrival and the first saves.
constexpr auto SETTLING = std::chrono::seconds(20);
constexpr auto MEASURED = std::chrono::seconds(10);
constexpr int ROUNDS = 5;
/// The middle of the 12 to 17 % of a core that OpenTTD 13's menu took at 720x1280 in software beside the game on a
/// quiet machine of this kind; the budget where it cannot be had. On a busy machine both take more, OpenTTD by far the
/// more.
constexpr double PEER_FALLBACK_PERCENT = 14;

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// The budget is the peer's share of a core, or its fixed figure where it cannot be had.
void WindowedAtRest(benchmark::State& state) try {
    if (!ChildProcess::Find("Xvfb"))
        return state.SkipWithError("Xvfb is missing: install xvfb");
    const std::optional<std::string> peer = ChildProcess::Find("openttd", {"/usr/games"});
    if (!peer)
        fmt::print("OpenTTD cannot be had here: the game is held to {} % of a core, what its menu took\n",
                   PEER_FALLBACK_PERCENT);
    // The program that is installed, without the build folder's debug panel.
    const std::string game = VANTREL_PLAYER_PROGRAM;

    const TemporaryFolder data;
    const TemporaryFolder peerHome;
    {
        FullSector sector(data.Path(), true);
        sector.Quit();
    }

    for ([[maybe_unused]] const auto run : state) {
        // Each in a display of its own, as a player would see it, and printing only its errors.
        const VirtualDisplay display;
        GameProcess played(game, data.Path(), display.Name(), WINDOW, false);
        std::optional<VirtualDisplay> peerDisplay;
        std::optional<ChildProcess> menu;
        if (peer) {
            // Its own configuration and folders, never saved; no sound or music.
            peerDisplay.emplace();
            const std::vector<std::string> environment = ChildProcess::Environment({
                "DISPLAY=" + peerDisplay->Name(),
                "HOME=" + peerHome.Path(),
                "XDG_CONFIG_HOME=" + peerHome.Path(),
                "XDG_DATA_HOME=" + peerHome.Path(),
            });
            menu.emplace(std::vector<std::string>{*peer, "-v", "sdl", "-s", "null", "-m", "null", "-r",
                                                  fmt::format("{}x{}", WINDOW.first, WINDOW.second), "-x", "-c",
                                                  peerHome.Path() + "/openttd.cfg"},
                         environment);
        }
        std::this_thread::sleep_for(SETTLING);

        std::vector<double> gameShares;
        std::vector<double> peerShares;
        std::vector<double> ratios;
        for (int round = 0; round < ROUNDS; ++round) {
            const auto start = std::chrono::steady_clock::now();
            const double gameStart = played.CpuSeconds();
            const double peerStart = menu ? menu->CpuSeconds() : 0;
            std::this_thread::sleep_for(MEASURED);
            const double gameSeconds = played.CpuSeconds() - gameStart;
            const double peerSeconds = menu ? menu->CpuSeconds() - peerStart : 0;
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (!played.IsRunning() || (menu && menu->HasEnded()))
                return state.SkipWithError(played.IsRunning() ? "OpenTTD stopped" : "the game stopped");
            gameShares.push_back(100 * gameSeconds / seconds);
            peerShares.push_back(menu ? 100 * peerSeconds / seconds : PEER_FALLBACK_PERCENT);
            ratios.push_back(gameShares.back() / peerShares.back());
        }
        state.counters["game_percent"] = Median(gameShares);
        state.counters["game_percent_least"] = std::ranges::min(gameShares);
        state.counters["game_percent_most"] = std::ranges::max(gameShares);
        state.counters["peer_percent"] = Median(peerShares);
        state.counters["peer_percent_least"] = std::ranges::min(peerShares);
        state.counters["peer_percent_most"] = std::ranges::max(peerShares);
        state.counters["ratio"] = Median(ratios);
        state.counters["ratio_least"] = std::ranges::min(ratios);
        state.counters["ratio_most"] = std::ranges::max(ratios);
    }
} catch (const std::exception& error) {
    state.SkipWithError(error.what());
}

BENCHMARK(WindowedAtRest)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace vantrel
