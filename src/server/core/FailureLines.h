#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace vantrel::server {

/// Prints a failure once, and of its repeats over the next 10 s (or another window) only how many there were, so that a
/// full disk under a crowd of callers gives a few lines rather than one a call. Any number of threads may report at
/// once.
class FailureLines {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    using Printer = std::function<void(const std::string& line)>;

    static constexpr std::chrono::seconds WINDOW{10};

    explicit FailureLines(Printer print, Clock clock = std::chrono::steady_clock::now,
                          std::chrono::seconds window = WINDOW)
        : _print(std::move(print)), _clock(std::move(clock)), _window(window) {}
    /// Prints what is still counted.
    ~FailureLines();
    FailureLines(const FailureLines&) = delete;
    FailureLines& operator=(const FailureLines&) = delete;

    void Report(const std::string& line);
    /// Prints the counts whose 10 s have passed. Cheap while nothing is counted, so that it can follow every call.
    void Settle();

private:
    struct Repeats {
        std::chrono::steady_clock::time_point Since;
        std::chrono::steady_clock::time_point Latest;
        std::int64_t Count = 0;
    };

    void SettleAt(std::chrono::steady_clock::time_point now);
    void PrintCount(const Repeats& repeats) const;

    const Printer _print;
    const Clock _clock;
    const std::chrono::seconds _window;
    std::mutex _mutex;
    /// By the text that was printed; a line leaves once its window has passed.
    std::map<std::string, Repeats, std::less<>> _counted;
    std::atomic<bool> _isCounting = false;
};

} // namespace vantrel::server
