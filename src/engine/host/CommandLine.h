#pragma once

#include "engine/core/Error.h"

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vantrel {

/// A command line that the program cannot use.
class UsageError : public Error {
public:
    using Error::Error;
};

/// A program's flags and arguments, checked against the flags that it knows.
class CommandLine {
public:
    struct Flag {
        std::string_view Name;  ///< "--data"
        std::string_view Value; ///< What its value is called; empty when it takes none.
        std::string_view Help;
    };

    /// Throws a UsageError for an unknown flag or a missing value.
    CommandLine(std::span<const Flag> flags, int argc, const char* const* argv);

    /// One line of help for each flag.
    static std::string Describe(std::span<const Flag> flags);

    bool Has(std::string_view flag) const { return _values.contains(flag); }
    std::optional<std::string> Value(std::string_view flag) const;
    const std::vector<std::string>& Arguments() const { return _arguments; }

    /// A flag's value as `parse` reads it, or the fallback. Throws a UsageError when `parse` gives nothing.
    template <class T, class Parse>
    T Parsed(std::string_view flag, Parse parse, T fallback) const {
        const std::optional<std::string> text = Value(flag);
        if (!text)
            return fallback;
        if (const auto value = parse(*text))
            return static_cast<T>(*value);
        throw UsageError(std::string(flag) + " cannot be \"" + *text + '"');
    }

private:
    std::map<std::string_view, std::string> _values;
    std::vector<std::string> _arguments;
};

/// Pixels across and down.
struct PixelSize {
    int Width = 0;
    int Height = 0;
};

/// "WxH", each side from 1 to 8192 pixels.
std::optional<PixelSize> ParsePixelSize(std::string_view text);

/// Runs a program's body and gives its exit code. What it throws is printed: 2 is for bad usage, 1 for all else.
/// `tell` also gets the message, for a user who sees no terminal.
int RunProgram(std::string_view name, std::span<const CommandLine::Flag> flags, int argc, const char* const* argv,
               void (*body)(const CommandLine&), const std::function<void(const std::string& message)>& tell = {});

} // namespace vantrel
