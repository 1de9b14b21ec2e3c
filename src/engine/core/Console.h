#pragma once

#include <exception>
#include <string_view>

namespace vantrel {

/// A notice is for whoever runs the program, and is printed even where only errors are: what the program does in place
/// of what it cannot.
enum class LogType { Error, Assert, Warning, Log, Exception, Notice };

struct ConsoleLine {
    LogType Type;
    std::string_view Text; ///< May hold rich-text colour tags.
};

/// The engine's console. Its lines go to whoever listens to `Application::OnConsoleLine`.
namespace Console {

void Log(std::string_view text);
void Warning(std::string_view text);
void Notice(std::string_view text);
void Error(std::string_view text);
void Exception(const std::exception& exception);

} // namespace Console

/// Runs one callback. What it throws is logged and goes no further.
template <class Function>
void Guarded(Function&& callback) {
    try {
        callback();
    } catch (const std::exception& exception) {
        Console::Exception(exception);
    }
}

} // namespace vantrel
