#include "GameProcess.h"

#include "engine/core/Error.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>

namespace vantrel {
namespace {

/// What the game logs as the main screen's managers and views begin; they draw in the same frame.
constexpr std::string_view MAIN_SCREEN_BEGINS = "Game: BeginLayers";
/// What the game logs as it opens a popup, before its name.
constexpr std::string_view POPUP_OPENS = "PopupManager.Show";

/// The sound is mixed and goes nowhere, so that a machine without a sound card costs what one with a card does.
constexpr const char* SOUND = "SDL_AUDIODRIVER=dummy";

} // namespace

GameProcess::GameProcess(const std::string& program, const std::string& dataFolder, const std::string& display,
                         std::optional<std::pair<int, int>> windowSize, bool readsLog) {
    std::vector<std::string> words = {program, "--data", dataFolder};
    if (readsLog)
        words.emplace_back("--log");
    if (windowSize)
        words.insert(words.end(), {"--window", fmt::format("{}x{}", windowSize->first, windowSize->second)});
    // None of the benchmark's own settings for SDL, which could choose another way to draw.
    const std::vector<std::string> environment = ChildProcess::Environment(
        {"DISPLAY=" + display, SOUND}, [](std::string_view name) { return name.starts_with("SDL_"); });

    std::array<int, 2> log{-1, -1};
    if (readsLog && pipe2(log.data(), O_CLOEXEC) != 0)
        throw Error("cannot start the game: no pipe");
    _started = std::chrono::steady_clock::now();
    try {
        _process.emplace(words, environment, log[1]);
    } catch (const Error&) {
        if (readsLog) {
            close(log[0]);
            close(log[1]);
        }
        throw;
    }
    if (readsLog) {
        close(log[1]);
        _reader = std::jthread([this, from = log[0]] { ReadLog(from); });
    }
}

GameProcess::~GameProcess() {
    // The log's reader ends when the game does.
    _process.reset();
}

bool GameProcess::HasReachedMainScreen() {
    if (_hasReachedMainScreen)
        return true;
    if (_process->HasEnded()) {
        const std::scoped_lock lock(_logMutex);
        throw Error(fmt::format("the game ended before its main screen: {}", _lastLine));
    }
    return false;
}

std::vector<std::string> GameProcess::ShownPopups() const {
    const std::scoped_lock lock(_logMutex);
    return _shownPopups;
}

void GameProcess::Quit() {
    const int status = _process->Quit();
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
            const std::scoped_lock lock(_logMutex);
            // "PopupManager.ShowSingle: RewardPopup (AllowHistory: true)"
            if (const size_t at = line.find(POPUP_OPENS); at != std::string::npos) {
                const size_t name = line.find(": ", at);
                if (name != std::string::npos)
                    _shownPopups.push_back(line.substr(name + 2, line.find(' ', name + 2) - name - 2));
            }
            _lastLine = std::exchange(line, {});
        }
    }
    close(from);
}

} // namespace vantrel
