#pragma once

#include "ChildProcess.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace vantrel {

/// The game as players launch it: a process of its own, in a window on the given display.
class GameProcess {
public:
    using Time = std::chrono::steady_clock::time_point;
    using Memory = ChildProcess::Memory;

    /// Starts the program on the saved game in the folder, in a window of that many pixels across and down or of its
    /// own size. With `readsLog`, it prints its whole log, which tells when the main screen begins; without, only its
    /// errors, which go nowhere, as a player's game launched from the desktop does. Throws when it cannot be started.
    GameProcess(const std::string& program, const std::string& dataFolder, const std::string& display,
                std::optional<std::pair<int, int>> windowSize = {}, bool readsLog = true);
    /// Ends it, if it still runs.
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    /// When it was started.
    Time Started() const { return _started; }

    /// Whether the main screen has begun, by the log. Throws, with the log's last line, when the game has ended.
    bool HasReachedMainScreen();
    bool IsRunning() { return !_process->HasEnded(); }
    /// The popups that it has opened, in order, by the log.
    std::vector<std::string> ShownPopups() const;

    Memory ReadMemory() const { return _process->ReadMemory(); }
    /// The processor's time in user and system mode, in seconds, of all its threads.
    double CpuSeconds() const { return _process->CpuSeconds(); }

    /// Asks it to quit, as closing the window does, and waits for it. Throws when it does not end well.
    void Quit();

private:
    void ReadLog(int from);

    Time _started;
    std::optional<ChildProcess> _process;
    std::atomic<bool> _hasReachedMainScreen = false;
    /// Of the last line and the popups.
    mutable std::mutex _logMutex;
    std::string _lastLine;
    std::vector<std::string> _shownPopups;
    std::jthread _reader;
};

} // namespace vantrel
