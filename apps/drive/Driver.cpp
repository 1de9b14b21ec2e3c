/*
 * Runs a script against a game hosted without a window. Play reads it line by line, and Execute
 * splits a line into words, finds the command and runs it. The game starts at the first call of
 * Game(); the scene and the network condition are kept in members, so that Boot applies them at
 * every start. An exception in a game callback arrives as a console line, is kept in _thrown, and
 * fails the command during which it was logged.
 */
#include "Driver.h"

#include "Commands.h"
#include "Targets.h"
#include "debug/DebugPanel.h"
#include "engine/input/Screen.h"
#include "engine/scene/Scene.h"
#include "platform/backend/BackendClient.h"

#include <fmt/format.h>

#include <iomanip>
#include <sstream>

namespace vantrel {
namespace {

/// The words before a comment. Double quotes keep blanks and a "#" in a word.
std::vector<std::string> ReadWords(std::string_view line) {
    std::istringstream stream{std::string(line)};
    std::vector<std::string> words;
    // A "#" begins a comment only at the start of a word, so a#b stays whole. The escape character
    // is set to '\0' because the usual backslash would be swallowed, and \n must reach
    // Arguments::Text intact.
    while (!(stream >> std::ws).eof() && stream.peek() != '#')
        if (!(stream >> std::quoted(words.emplace_back(), '"', '\0')))
            throw Error("a quote is not closed");
    return words;
}

} // namespace

// Members are built in the order of their declaration, on which this relies: _clock reads
// _options, and _host takes both. The game does not start here.
Driver::Driver(DriverOptions options)
    : _options(std::move(options)), _clock(_options.Start), _host(_options.Application, _clock, [this] { Boot(); }) {
    _host.PrintConsole(_options.PrintsLog ? ConsoleDetail::Everything : ConsoleDetail::Warnings);
    _host.OnConsoleLine.Add(this, &Driver::OnConsoleLine);
    _host.AfterFrame = [] {
        // What the tutorial says is there to be read, at every frame.
        const Node* bubble = App().Scene().Find("TutorialBubble");
        if (const std::string overlap = bubble ? TextOnOneAnother(*bubble) : ""; !overlap.empty())
            throw Error("the tutorial's words are drawn on another text: " + overlap);
    };
}

void Driver::Play(std::istream& script, std::string_view name) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            Execute(line);
            // A callback's exception need not reach the command, which may return as if all went
            // well.
            FailIfThrown();
        } catch (const std::exception& error) {
            // What a callback threw is the likelier cause of a failed command.
            const std::string reason = _thrown ? "a callback threw: " + *_thrown : error.what();
            throw Error(fmt::format("{}:{}: {}: {}", name, number, line, reason));
        }
        std::fflush(stdout);
    }
    if (_host.IsStarted())
        App().Quit();
    // Quitting can run callbacks too, so what they threw is checked once more.
    FailIfThrown();
}

HeadlessHost& Driver::Game() {
    if (!_host.IsStarted()) {
        _host.Start();
        _host.RunFrames(1);
    }
    return _host;
}

void Driver::OpenScene(const std::string& name) {
    // Before the first start, storing the name is enough, since Game() then boots into it. A
    // running game has to load the scene as well.
    _options.Boot.Scene = name;
    if (_host.IsStarted())
        App().Scene().Load(name);
    Game().RunFrames(1);
}

void Driver::SetNetwork(NetworkCondition condition) {
    _network = condition;
    if (_host.IsStarted())
        App().Provided<BackendClient>().SetNetworkCondition(condition);
}

void Driver::Autoplay(double seconds) {
    // _player works on the host directly and so would not start the game by itself.
    Game();
    _player.Play(seconds);
}

void Driver::Boot() {
    if (_options.IsWindowSized) {
        // What a window tells the game of itself: the design units that one of its pixels stands for.
        constexpr float USUAL_DPI = 96;
        // The smaller ratio fits the whole design into the window. A window of half the design's
        // width and its full height gives 0.5, hence a Dpi of 192.
        const float pixelsPerUnit = std::min(static_cast<float>(_options.Shot.Width) / DESIGN_SIZE.X,
                                             static_cast<float>(_options.Shot.Height) / DESIGN_SIZE.Y);
        Screen::Instance().Dpi = USUAL_DPI / pixelsPerUnit;
    }
    BootGame(_options.Boot, TransportMode::Lockstep);
    App().Provided<BackendClient>().SetNetworkCondition(_network);
    DebugPanel::Enable();
}

void Driver::Execute(std::string_view line) {
    const std::vector<std::string> words = ReadWords(line);
    if (words.empty())
        return;
    const auto command = std::ranges::find(Commands(), words.front(), &Command::Name);
    if (command == Commands().end())
        throw Error("there is no such command; --help lists them");
    // No frames run while the game is paused, so nothing that plays can be asked of it.
    constexpr std::string_view AT_REST[] = {"away", "kill", "restart", "reboot", "net",     "pause",
                                            "time", "doc",  "list",    "wallet", "holdings"};
    // IsRunning is asked first, so that App() is not consulted before the game has started.
    if (Application::IsRunning() && App().IsPaused() && std::ranges::find(AT_REST, words.front()) == std::end(AT_REST))
        throw Error("the game is paused: `away S` resumes it");
    command->Run(*this, Arguments(*command, {words.begin() + 1, words.end()}));
}

void Driver::OnConsoleLine(const ConsoleLine& line) {
    // The first exception is kept, since later ones may merely follow from it.
    if (line.Type == LogType::Exception && !_thrown)
        _thrown = line.Text;
}

void Driver::FailIfThrown() const {
    if (_thrown)
        throw Error("a callback threw: " + *_thrown);
}

} // namespace vantrel
