/*
 * Sorts a program's words into flags and plain arguments, and runs its body with exceptions turned
 * into a message and an exit code. RunProgram builds the CommandLine inside its try, so a bad flag
 * is reported in the same way as a UsageError that the body throws later, for instance from
 * Parsed. Stored flags are keyed by views of the names in the Flag table, whose characters must
 * therefore outlive the CommandLine.
 */
#include "engine/host/CommandLine.h"

#include "engine/core/Text.h"

#include <fmt/format.h>

#include <algorithm>

namespace vantrel {

CommandLine::CommandLine(std::span<const Flag> flags, int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        // A lone "-" counts as an argument, not as a flag.
        if (word == "-" || !word.starts_with('-')) {
            _arguments.emplace_back(word);
            continue;
        }
        const auto flag = std::ranges::find(flags, word, &Flag::Name);
        if (flag == flags.end())
            throw UsageError(fmt::format("unknown flag {}", word));
        // The entry is made even for a flag without a value, as Has looks for the entry alone.
        // When a flag with a value is repeated, the last value stands.
        std::string& value = _values[flag->Name];
        if (flag->Value.empty())
            continue;
        value = ++i < argc ? argv[i] : "";
        // A word with two dashes is taken for the next flag, so "--data --help" lacks a value,
        // while "-5" is accepted as one.
        if (value.empty() || value.starts_with("--"))
            throw UsageError(fmt::format("{} must be followed by {}", word, flag->Value));
    }
}

std::string CommandLine::Describe(std::span<const Flag> flags) {
    std::string lines;
    for (const Flag& flag : flags)
        lines += fmt::format("  {:<22}{}\n", fmt::format("{} {}", flag.Name, flag.Value), flag.Help);
    return lines;
}

std::optional<std::string> CommandLine::Value(std::string_view flag) const {
    const auto entry = _values.find(flag);
    return entry == _values.end() ? std::nullopt : std::optional(entry->second);
}

std::optional<PixelSize> ParsePixelSize(std::string_view text) {
    constexpr int LONGEST_SIDE = 8192;
    const std::vector<std::string> sides = Split(text, 'x');
    // A side that is no number becomes 0 and fails the check below, as "540x" does. "1x2x3" has
    // good outer sides but fails on the count.
    const PixelSize size{ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0)};
    const auto [shorter, longer] = std::minmax(size.Width, size.Height);
    return sides.size() == 2 && shorter > 0 && longer <= LONGEST_SIDE ? std::optional(size) : std::nullopt;
}

int RunProgram(std::string_view name, std::span<const CommandLine::Flag> flags, int argc, const char* const* argv,
               void (*body)(const CommandLine&), const std::function<void(const std::string& message)>& tell) {
    std::string message;
    int status = 0;
    try {
        body(CommandLine(flags, argc, argv));
        return 0;
    } catch (const UsageError& error) {
        message = fmt::format("{}\nTry '{} --help'.", error.what(), name);
        status = 2;
    } catch (const std::exception& error) {
        message = error.what();
        status = 1;
    }
    fmt::print(stderr, "{}: {}\n", name, message);
    // Called outside the try, so what it throws leaves RunProgram.
    if (tell)
        tell(message);
    return status;
}

} // namespace vantrel
