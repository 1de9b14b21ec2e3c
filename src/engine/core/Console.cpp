/*
 * Sends each line of text with its kind to the application running on the calling thread, or to
 * stderr where there is none.
 */
#include "engine/core/Console.h"

#include "engine/core/Application.h"

#include <fmt/format.h>

namespace vantrel::Console {
namespace {

void Print(LogType type, std::string_view text) {
    // The running application is kept per thread, so another thread's lines miss its listeners.
    if (Application::IsRunning())
        App().OnConsoleLine({type, text});
    else
        fmt::print(stderr, "{}\n", text);
}

} // namespace

void Log(std::string_view text) {
    Print(LogType::Log, text);
}

void Warning(std::string_view text) {
    Print(LogType::Warning, text);
}

void Notice(std::string_view text) {
    Print(LogType::Notice, text);
}

void Error(std::string_view text) {
    Print(LogType::Error, text);
}

void Exception(const std::exception& exception) {
    Print(LogType::Exception, exception.what());
}

} // namespace vantrel::Console
