#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

/// A program that a benchmark started, measured from outside and ended when the benchmark is done with it.
class ChildProcess {
public:
    /// In megabytes: what is resident now, and the most that has been.
    struct Memory {
        double Resident = 0;
        double Peak = 0;
    };

    /// Starts the program that the first word names, by its path, with nothing to read and its output thrown away.
    /// Its errors go to `errorOutput` where that is a descriptor. Throws when it cannot be started.
    ChildProcess(const std::vector<std::string>& command, const std::vector<std::string>& environment,
                 int errorOutput = -1);
    /// Asks it to quit, and kills it when it has not within a few seconds.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// The path of a program in one of the folders or on the PATH, or nothing.
    static std::optional<std::string> Find(std::string_view name, const std::vector<std::string>& folders = {});
    /// These variables, then the benchmark's own, but for those of the same names and those that `isLeftOut` picks.
    static std::vector<std::string> Environment(std::vector<std::string> variables,
                                                const std::function<bool(std::string_view)>& isLeftOut = {});

    /// The process's id, for what the system lets one process set on another.
    int Id() const { return _process; }
    bool HasEnded();
    /// Asks it to quit, as closing its window does, and waits for it. Its status, as `waitpid` gives it.
    int Quit();

    /// The processor's time in user and system mode, in seconds, of all its threads.
    double CpuSeconds() const;
    Memory ReadMemory() const;

private:
    int _process = 0;
    bool _hasEnded = false;
};

} // namespace vantrel
