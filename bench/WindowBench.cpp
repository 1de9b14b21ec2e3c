// The game at rest as players run it: its own process, in a window on a virtual display, drawn in software at 60
// frames a second. It is measured twice over the same seconds, on the main screen and under the starter offer that
// greets a player on launch, beside a peer's animated menu at the same size.

#include "ChildProcess.h"
#include "FullSector.h"
#include "GameProcess.h"
#include "VirtualDisplay.h"
#include "engine/core/Error.h"
#include "engine/core/Files.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

namespace vantrel {
namespace {

using namespace std::chrono_literals;

constexpr std::pair<int, int> WINDOW = {720, 1280};
/// For the start, the main screen's arrival and the first saves.
constexpr auto SETTLING = 20s;
/// OpenTTD's title game alternates a still camera, some 5 to 20 % of a core, with pans of 25 to 45 %, each for 15 to
/// 35 s, and the pans take the more the busier the machine is. Its sequence of views comes round again every 218 to
/// 219 s, so that its mean over a part of a round depends on where the part begins: read each second for 15 minutes
/// on one machine, its means over 120 s ranged from 19.5 to 26.8 % of a core, over 300 s from 20.9 to 24.8 %, and over
/// two whole rounds from 22.1 to 23.4 %. So all three processes are read over two rounds, and over the same seconds,
/// so that whatever else the machine does weighs on the game and the peer at once.
constexpr auto MEASURED = 440s;
/// Of the measured seconds, for the least and the most that a process took in a part of them.
constexpr auto SLICE = 10s;
/// OpenTTD 13's menu at 720x1280 in software, as a mean over 120 s beside the game on this kind of machine: the
/// budget where it cannot be had. On a busy machine both take more, OpenTTD by far the more.
constexpr double PEER_FALLBACK_PERCENT = 35;
constexpr std::string_view OFFER = "StarterOfferPopup";

/// What a process took of a core in each slice of the measured seconds, read from outside.
class CoreShare {
public:
    /// Reads its processor time, in seconds, so far.
    explicit CoreShare(std::function<double()> cpuSeconds) : _cpuSeconds(std::move(cpuSeconds)) {}

    /// At the start of the measured seconds and at the end of each slice.
    void Read(std::chrono::steady_clock::time_point now) { _readings.push_back({now, _cpuSeconds()}); }

    /// Over all the measured seconds, in % of a core.
    double Mean() const { return Between(_readings.front(), _readings.back()); }
    double Least() const { return std::ranges::min(Slices()); }
    double Most() const { return std::ranges::max(Slices()); }

    /// The mean, the least and the most, under that name.
    void Report(benchmark::State& state, const std::string& name) const {
        state.counters[name] = Mean();
        state.counters[name + "_least"] = Least();
        state.counters[name + "_most"] = Most();
    }

private:
    struct Reading {
        std::chrono::steady_clock::time_point Time;
        double CpuSeconds;
    };

    static double Between(const Reading& from, const Reading& to) {
        return 100 * (to.CpuSeconds - from.CpuSeconds) / std::chrono::duration<double>(to.Time - from.Time).count();
    }

    std::vector<double> Slices() const {
        std::vector<double> shares;
        for (size_t i = 1; i < _readings.size(); ++i)
            shares.push_back(Between(_readings[i - 1], _readings[i]));
        return shares;
    }

    std::function<double()> _cpuSeconds;
    std::vector<Reading> _readings;
};

/// The peer in a display of its own, with its own configuration and folders, never saved, and neither sound nor music.
class PeerMenu {
public:
    PeerMenu(const std::string& program, const std::string& home)
        : _menu(std::vector<std::string>{program, "-v", "sdl", "-s", "null", "-m", "null", "-r",
                                         fmt::format("{}x{}", WINDOW.first, WINDOW.second), "-x", "-c",
                                         home + "/openttd.cfg"},
                ChildProcess::Environment({
                    "DISPLAY=" + _display.Name(),
                    "HOME=" + home,
                    "XDG_CONFIG_HOME=" + home,
                    "XDG_DATA_HOME=" + home,
                })) {}

    ChildProcess& Process() { return _menu; }

private:
    VirtualDisplay _display;
    ChildProcess _menu;
};

/// The game on a save, in a display of its own, as a player would see it.
class PlayedGame {
public:
    explicit PlayedGame(const std::string& data)
        // The program that is installed, without the build folder's debug panel. It prints its log, which tells which
        // popups it opens, and is quiet at rest.
        : _game(VANTREL_PLAYER_PROGRAM, data, _display.Name(), WINDOW, true) {}

    GameProcess& Process() { return _game; }

private:
    VirtualDisplay _display;
    GameProcess _game;
};

/// The budgets are half of the peer's share of a core on the main screen, or of its fixed figure where it cannot be
/// had, and no more under the starter offer than on the main screen.
void WindowedAtRest(benchmark::State& state) try {
    if (!ChildProcess::Find("Xvfb"))
        return state.SkipWithError("Xvfb is missing: install xvfb");
    const std::optional<std::string> peer = ChildProcess::Find("openttd", {"/usr/games"});
    if (!peer)
        fmt::print("OpenTTD cannot be had here: the game is held to half of {} % of a core, what its menu took\n",
                   PEER_FALLBACK_PERCENT);

    // Two games may not share a folder, so each has a save of its own.
    const TemporaryFolder mainScreen;
    const TemporaryFolder offered;
    const TemporaryFolder peerHome;
    FullSector(mainScreen.Path(), FullSector::Greeting::None).Quit();
    FullSector(offered.Path(), FullSector::Greeting::StarterOffer).Quit();

    for ([[maybe_unused]] const auto run : state) {
        PlayedGame game(mainScreen.Path());
        PlayedGame underOffer(offered.Path());
        std::optional<PeerMenu> menu;
        if (peer)
            menu.emplace(*peer, peerHome.Path());
        std::this_thread::sleep_for(SETTLING);
        // Each shows what it is measured on, and nothing else, from before the measured seconds to after.
        const auto showsWhatItShould = [&] {
            return game.Process().ShownPopups().empty() &&
                   underOffer.Process().ShownPopups() == std::vector<std::string>{std::string(OFFER)};
        };
        if (!showsWhatItShould())
            throw Error(fmt::format("the games opened other popups than the starter offer: {}; {}",
                                    fmt::join(game.Process().ShownPopups(), ", "),
                                    fmt::join(underOffer.Process().ShownPopups(), ", ")));

        CoreShare gameShare([&] { return game.Process().CpuSeconds(); });
        CoreShare offerShare([&] { return underOffer.Process().CpuSeconds(); });
        CoreShare peerShare([&] { return menu ? menu->Process().CpuSeconds() : 0; });
        const auto start = std::chrono::steady_clock::now();
        for (auto end = start; end <= start + MEASURED; end += SLICE) {
            std::this_thread::sleep_until(end);
            const auto now = std::chrono::steady_clock::now();
            for (CoreShare* share : {&gameShare, &offerShare, &peerShare})
                share->Read(now);
            if (!game.Process().IsRunning() || !underOffer.Process().IsRunning())
                return state.SkipWithError("the game stopped");
            if (menu && menu->Process().HasEnded())
                return state.SkipWithError("OpenTTD stopped");
        }
        if (!showsWhatItShould())
            return state.SkipWithError("a popup opened while the games were measured");

        gameShare.Report(state, "game_percent");
        offerShare.Report(state, "offer_percent");
        const double peerPercent = menu ? peerShare.Mean() : PEER_FALLBACK_PERCENT;
        if (menu)
            peerShare.Report(state, "peer_percent");
        else
            state.counters["peer_percent"] = PEER_FALLBACK_PERCENT;
        state.counters["ratio"] = gameShare.Mean() / peerPercent;
        state.counters["offer_ratio"] = offerShare.Mean() / gameShare.Mean();
    }
} catch (const std::exception& error) {
    state.SkipWithError(error.what());
}

BENCHMARK(WindowedAtRest)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace vantrel
