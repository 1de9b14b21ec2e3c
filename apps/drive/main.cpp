/*
 * Runs a script of commands against the game without a window. Drive turns the flags into
 * DriverOptions, builds one Driver from them and has it play the script, from a file or from the
 * standard input. The small parsers return nothing for text they refuse, and failures leave Drive
 * as exceptions for its caller, RunProgram.
 */
#include "Commands.h"
#include "Driver.h"
#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "engine/host/CommandLine.h"

#include <iostream>
#include <sstream>

namespace vantrel {
namespace {

// The help text and RunProgram both take the flags from here, and Drive asks for them by the same
// strings, so a flag renamed here must be renamed there too.
constexpr CommandLine::Flag FLAGS[] = {
    {"--data", "DIR", "keep the saved game here (default: a temporary folder)"},
    {"--backend", "DIR|URL", "an embedded backend's folder, or a server (default: in the data folder)"},
    {"--seed", "N", "the seed of chance (default: 1)"},
    {"--start", "DATE", "when the clock starts (default: 2026-03-01T12:00:00Z)"},
    {"--scene", "NAME", "open this template in place of the game"},
    {"--size", "WxH", "of screenshots, in pixels (default: 540x960); given, the game plays as in a window of it"},
    {"--renderer", "KIND", "of screenshots: software (the default) or gpu"},
    {"--log", "", "print the whole console, not only warnings and errors"},
    {"--help", "", "print this text"},
};

void PrintHelp() {
    fmt::print("Usage: vantrel-drive [FLAGS] SCRIPT|-\n\n{}\n", CommandLine::Describe(FLAGS));
    fmt::print("A script has one command a line; # starts a comment, except in \"quotes\".\n"
               "A NAME is a node's name or a path of names.\n\n");
    // Name and usage are joined first and padded to 22 characters together, which lines up the
    // help texts.
    for (const Command& command : Commands())
        fmt::print("  {:<22}{}\n", fmt::format("{} {}", command.Name, command.Usage), command.Help);
}

// A date that can be read but is not of the UTC kind is refused like one that cannot be read.
std::optional<DateTime> ParseUtc(std::string_view text) {
    const std::optional<DateTime> date = DateTime::Parse(text);
    return date && date->Kind == DateTimeKind::Utc ? date : std::nullopt;
}

std::optional<ShotSettings> ParseSize(std::string_view text) {
    const std::optional<PixelSize> size = ParsePixelSize(text);
    return size ? std::optional(ShotSettings{size->Width, size->Height}) : std::nullopt;
}

// Any other word gives nothing, so a misspelt renderer does not quietly become the software one.
std::optional<RendererKind> ParseRenderer(std::string_view text) {
    if (text == "gpu")
        return RendererKind::Accelerated;
    return text == "software" ? std::optional(RendererKind::Software) : std::nullopt;
}

void Drive(const CommandLine& line) {
    if (line.Has("--help"))
        return PrintHelp();
    if (line.Arguments().size() != 1)
        throw UsageError("expected one script, or - for the standard input");

    // Made only when it is used, since a game that is killed leaves it behind.
    const std::optional<std::string> data = line.Value("--data");
    // Declared before the driver, so it is destroyed after it and the folder object outlives the
    // game that uses it.
    std::optional<TemporaryFolder> temporary;
    DriverOptions options{
        .Application = {.AssetsFolder = FindAssetsFolder(),
                        .DataFolder = data ? *data : temporary.emplace().Path(),
                        .Seed = line.Parsed<std::uint64_t>("--seed", ParseInt64, 1)},
        .Boot = {.Scene = line.Value("--scene").value_or(""), .Backend = line.Value("--backend").value_or("")},
        .Start = line.Parsed("--start", ParseUtc, DateTime::FromCalendar(2026, 3, 1, 12, 0, 0, DateTimeKind::Utc)),
        .Shot = line.Parsed("--size", ParseSize, ShotSettings{}),
        .IsWindowSized = line.Has("--size"),
        .PrintsLog = line.Has("--log"),
    };
    // Set apart from --size because ParseSize makes whole new ShotSettings, which know only the
    // width and height. Done earlier, the choice of renderer would be overwritten.
    options.Shot.Renderer = line.Parsed("--renderer", ParseRenderer, RendererKind::Software);
    Driver driver(std::move(options));

    const std::string& path = line.Arguments().front();
    if (path == "-")
        return driver.Play(std::cin, "stdin");
    const std::optional<std::string> text = ReadFile(path);
    // Only a file that cannot be read fails here; an empty one is a script without commands.
    if (!text)
        throw Error("cannot read the script " + path);
    std::istringstream script(*text);
    driver.Play(script, path);
}

} // namespace
} // namespace vantrel

int main(int argc, char** argv) {
    return vantrel::RunProgram("vantrel-drive", vantrel::FLAGS, argc, argv, vantrel::Drive);
}
