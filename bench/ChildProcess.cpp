#include "ChildProcess.h"

#include "engine/core/Error.h"
#include "engine/core/Text.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace vantrel {
namespace {

/// How long a program may take to quit before it is killed.
constexpr auto QUITTING = std::chrono::seconds(5);

std::vector<char*> Pointers(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& word : words)
        pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

std::string_view NameOf(std::string_view variable) {
    return variable.substr(0, variable.find('='));
}

} // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command, const std::vector<std::string>& environment,
                           int errorOutput) {
    std::vector<std::string> words = command;
    std::vector<std::string> variables = environment;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    if (errorOutput >= 0)
        posix_spawn_file_actions_adddup2(&actions, errorOutput, STDERR_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int failed = posix_spawn(&_process, words.front().c_str(), &actions, nullptr, Pointers(words).data(),
                                   Pointers(variables).data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0)
        throw Error(fmt::format("cannot start {}", command.front()));
}

ChildProcess::~ChildProcess() {
    if (HasEnded())
        return;
    kill(_process, SIGTERM);
    for (const auto end = std::chrono::steady_clock::now() + QUITTING; std::chrono::steady_clock::now() < end;) {
        if (HasEnded())
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(_process, SIGKILL);
    waitpid(_process, nullptr, 0);
}

std::optional<std::string> ChildProcess::Find(std::string_view name, const std::vector<std::string>& folders) {
    std::vector<std::string> searched = folders;
    if (const char* path = std::getenv("PATH"))
        for (std::string& folder : Split(path, ':'))
            searched.push_back(std::move(folder));
    for (const std::string& folder : searched) {
        const std::filesystem::path program = std::filesystem::path(folder) / name;
        if (!folder.empty() && access(program.c_str(), X_OK) == 0)
            return program.string();
    }
    return std::nullopt;
}

std::vector<std::string> ChildProcess::Environment(std::vector<std::string> variables,
                                                   const std::function<bool(std::string_view)>& isLeftOut) {
    const auto isGiven = [&, given = variables.size()](std::string_view name) {
        for (size_t index = 0; index < given; ++index)
            if (NameOf(variables[index]) == name)
                return true;
        return false;
    };
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view name = NameOf(*variable);
        if (!isGiven(name) && !(isLeftOut && isLeftOut(name)))
            variables.emplace_back(*variable);
    }
    return variables;
}

bool ChildProcess::HasEnded() {
    if (!_hasEnded && waitpid(_process, nullptr, WNOHANG) == _process)
        _hasEnded = true;
    return _hasEnded;
}

int ChildProcess::Quit() {
    kill(_process, SIGTERM);
    int status = 0;
    waitpid(_process, &status, 0);
    _hasEnded = true;
    return status;
}

double ChildProcess::CpuSeconds() const {
    std::ifstream file(fmt::format("/proc/{}/stat", _process));
    const std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The fields after the program's name, which may hold spaces, from the state on.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int index = 3; fields >> field && index <= 15; ++index)
        if (index >= 14)
            ticks += std::stod(field);
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

ChildProcess::Memory ChildProcess::ReadMemory() const {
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

} // namespace vantrel
