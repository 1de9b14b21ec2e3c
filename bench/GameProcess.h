#pragma once

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

namespace vantrel {

/// The game as players launch it: a process of its own, in a window on the given display, printing its log.
class GameProcess {
public:
    using Time = std::chrono::steady_clock::time_point;

    /// In megabytes: what is resident now, and the most that has been.
    struct Memory {
        double Resident = 0;
        double Peak = 0;
    };

    /// Starts the program on the saved game in the folder, in a window of that many pixels across and down or of its
    /// own size. Throws when it cannot be started.
    GameProcess(const std::string& program, const std::string& dataFolder, const std::string& display,
                std::optional<std::pair<int, int>> windowSize = {});
    /// Kills it, if it still runs.
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    /// When it was started.
    Time Started() const { return _started; }

    /// Whether the main screen has begun, by the log. Throws, with the log's last line, when the game has ended.
    bool HasReachedMainScreen();

    Memory ReadMemory() const;

    /// The processor's time in user and system mode, in seconds, of all its threads.
    double CpuSeconds() const;

    /// Asks it to quit, as closing the window does, and waits for it. Throws when it does not end well.
    void Quit();

private:
    void ReadLog(int from);
    bool HasEnded();

    int _process = 0;
    bool _hasEnded = false;
    Time _started;
    std::atomic<bool> _hasReachedMainScreen = false;
    mutable std::mutex _lastLineMutex;
    std::string _lastLine;
    std::jthread _reader;
};

} // namespace vantrel
