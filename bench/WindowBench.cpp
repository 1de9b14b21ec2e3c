// The game at rest as players run it: its own process, in a window on a virtual display, drawn in software at 60
// frames a second, beside a peer's animated menu at the same size that is measured over the same seconds.

#include "FullSector.h"
#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Text.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace vantrel {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view WINDOW = "720x1280";
/// For the start, the main screen's arrival and the first saves.
constexpr auto SETTLING = std::chrono::seconds(20);
constexpr auto MEASURED = std::chrono::seconds(10);
constexpr int ROUNDS = 5;
/// The middle of the 12 to 17 % of a core that OpenTTD 13's menu took at 720x1280 in software beside the game on a
/// quiet machine of this kind; the budget where it cannot be had. On a busy machine both take more, OpenTTD by far the
/// more.
constexpr double PEER_FALLBACK_PERCENT = 14;

/// A program that this benchmark started, and ends.
class Child {
public:
    Child(const std::vector<std::string>& command, const std::vector<std::string>& environment) {
        std::vector<std::string> variables = environment;
        for (char** variable = environ; *variable; ++variable)
            variables.emplace_back(*variable); // The first of a name counts.
        std::vector<char*> arguments;
        for (const std::string& word : command)
            arguments.push_back(const_cast<char*>(word.c_str()));
        arguments.push_back(nullptr);
        std::vector<char*> pointers;
        for (std::string& variable : variables)
            pointers.push_back(variable.data());
        pointers.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int failed = posix_spawn(&_pid, arguments[0], &actions, nullptr, arguments.data(), pointers.data());
        posix_spawn_file_actions_destroy(&actions);
        if (failed != 0)
            throw Error(fmt::format("Cannot start {}", command.front()));
    }

    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    ~Child() {
        kill(_pid, SIGTERM);
        for (int wait = 0; wait < 50 && waitpid(_pid, nullptr, WNOHANG) == 0; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (waitpid(_pid, nullptr, WNOHANG) == 0) {
            kill(_pid, SIGKILL);
            waitpid(_pid, nullptr, 0);
        }
    }

    bool IsRunning() const { return waitpid(_pid, nullptr, WNOHANG) == 0; }

    /// The processor time that it has taken, user and system, in seconds.
    double CpuSeconds() const {
        std::ifstream stat(fmt::format("/proc/{}/stat", _pid));
        std::string text((std::istreambuf_iterator<char>(stat)), {});
        // The name in parentheses may hold spaces; the fields after it are counted from the 3rd.
        std::istringstream fields(text.substr(text.rfind(')') + 2));
        std::string field;
        double ticks = 0;
        for (int number = 3; number <= 15 && fields >> field; ++number)
            if (number >= 14)
                ticks += std::stod(field);
        return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
    }

private:
    pid_t _pid = 0;
};

std::optional<std::string> FindProgram(const std::string& name, const std::vector<std::string>& also = {}) {
    std::vector<std::string> folders = also;
    if (const char* path = std::getenv("PATH"))
        for (const std::string& folder : Split(path, ':'))
            folders.push_back(folder);
    for (const std::string& folder : folders)
        if (!folder.empty() && access((fs::path(folder) / name).c_str(), X_OK) == 0)
            return (fs::path(folder) / name).string();
    return std::nullopt;
}

/// A virtual display of its own, which Xvfb numbers when it is ready.
class Display {
public:
    explicit Display(const std::string& xvfb) {
        int ends[2];
        if (pipe(ends) != 0)
            throw Error("Cannot make a pipe");
        _server.emplace(std::vector<std::string>{xvfb, "-displayfd", std::to_string(ends[1]), "-screen", "0",
                                                 "1600x1600x24", "-nolisten", "tcp"},
                        std::vector<std::string>{});
        close(ends[1]);
        std::string number;
        for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';)
            number += digit;
        close(ends[0]);
        if (number.empty())
            throw Error("Xvfb did not start");
        Name = ":" + number;
    }

    std::string Name;

private:
    std::optional<Child> _server;
};

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// The budget is the peer's share of a core, or its fixed figure where it cannot be had.
void WindowedAtRest(benchmark::State& state) {
    const std::optional<std::string> xvfb = FindProgram("Xvfb");
    if (!xvfb)
        return state.SkipWithError("Xvfb is missing: install xvfb");
    const std::optional<std::string> peer = FindProgram("openttd", {"/usr/games"});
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
        // Each in a display of its own, as a player would see it.
        const Display display(*xvfb);
        const std::vector<std::string> shared{"DISPLAY=" + display.Name, "SDL_AUDIODRIVER=dummy"};
        const std::vector<std::string> command{game, "--data", data.Path(), "--window", std::string(WINDOW)};
        const Child played(command, shared);
        std::optional<Display> peerDisplay;
        std::optional<Child> menu;
        if (peer) {
            // Its own configuration and folders, never saved; no sound or music.
            peerDisplay.emplace(*xvfb);
            std::vector<std::string> environment{"DISPLAY=" + peerDisplay->Name};
            environment.push_back("HOME=" + peerHome.Path());
            environment.push_back("XDG_CONFIG_HOME=" + peerHome.Path());
            environment.push_back("XDG_DATA_HOME=" + peerHome.Path());
            menu.emplace(std::vector<std::string>{*peer, "-v", "sdl", "-s", "null", "-m", "null", "-r",
                                                  std::string(WINDOW), "-x", "-c", peerHome.Path() + "/openttd.cfg"},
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
            if (!played.IsRunning() || (menu && !menu->IsRunning()))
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
}

BENCHMARK(WindowedAtRest)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
} // namespace vantrel
