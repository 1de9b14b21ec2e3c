#include "GameProcess.h"

#include "engine/core/Error.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

extern char** environ;

namespace vantrel {
namespace {

/// What the game logs as the main screen's managers and views begin; they draw in the same frame.
constexpr std::string_view MAIN_SCREEN_BEGINS = "Game: BeginLayers";

/// The sound is mixed and goes nowhere, so that a machine without a sound card costs what one with a card does.
constexpr const char* SOUND = "SDL_AUDIODRIVER=dummy";

std::vector<char*> Pointers(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& word : words)
        pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

GameProcess::GameProcess(const std::string& program, const std::string& dataFolder, const std::string& display,
                         std::optional<std::pair<int, int>> windowSize) {
    std::vector<std::string> words = {program, "--data", dataFolder, "--log"};
    if (windowSize)
        words.insert(words.end(), {"--window", fmt::format("{}x{}", windowSize->first, windowSize->second)});
    std::vector<std::string> environment = {"DISPLAY=" + display, SOUND};
    for (char** variable = environ; *variable; ++variable)
        if (!std::string_view(*variable).starts_with("DISPLAY=") && !std::string_view(*variable).starts_with("SDL_"))
            environment.emplace_back(*variable);

    std::array<int, 2> log{};
    if (pipe(log.data()) != 0)
        throw Error("cannot start the game: no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, log[0]);
    posix_spawn_file_actions_adddup2(&actions, log[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    _started = std::chrono::steady_clock::now();
    const int spawned = posix_spawn(&_process, program.c_str(), &actions, nullptr, Pointers(words).data(),
                                    Pointers(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    close(log[1]);
    if (spawned != 0) {
        close(log[0]);
        throw Error(fmt::format("cannot start {}", program));
    }
    _reader = std::jthread([this, from = log[0]] { ReadLog(from); });
}

GameProcess::~GameProcess() {
    if (!HasEnded()) {
        kill(_process, SIGKILL);
        waitpid(_process, nullptr, 0);
    }
}

bool GameProcess::HasReachedMainScreen() {
    if (_hasReachedMainScreen)
        return true;
    if (HasEnded()) {
        const std::scoped_lock lock(_lastLineMutex);
        throw Error(fmt::format("the game ended before its main screen: {}", _lastLine));
    }
    return false;
}

GameProcess::Memory GameProcess::ReadMemory() const {
    std::ifstream status(fmt::format("/proc/{}/status", _process));
    Memory memory;
    for (std::string word; status >> word;) {
        if (word == "VmRSS:")
            status >> memory.Resident;
        else if (word == "VmHWM:")
            status >> memory.Peak;
    }
    return {.Resident = memory.Resident / 1024, .Peak = memory.Peak / 1024};
}

double GameProcess::CpuSeconds() const {
    std::ifstream file(fmt::format("/proc/{}/stat", _process));
    std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The fields after the program's name, which may hold spaces, from the state on.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int index = 3; fields >> field && index <= 15; ++index)
        if (index >= 14)
            ticks += std::stod(field);
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void GameProcess::Quit() {
    kill(_process, SIGTERM);
    int status = 0;
    waitpid(_process, &status, 0);
    _hasEnded = true;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw Error(fmt::format("the game did not quit cleanly (status {})", status));
}

void GameProcess::ReadLog(int from) {
    std::string line;
    std::array<char, 4096> buffer{};
    for (ssize_t length; (length = read(from, buffer.data(), buffer.size())) > 0;) {
        for (const char c : std::string_view(buffer.data(), static_cast<std::size_t>(length))) {
            if (c != '\n') {
                line += c;
                continue;
            }
            if (line == MAIN_SCREEN_BEGINS)
                _hasReachedMainScreen = true;
            const std::scoped_lock lock(_lastLineMutex);
            _lastLine = std::exchange(line, {});
        }
    }
    close(from);
}

bool GameProcess::HasEnded() {
    if (!_hasEnded && waitpid(_process, nullptr, WNOHANG) == _process)
        _hasEnded = true;
    return _hasEnded;
}

} // namespace vantrel
