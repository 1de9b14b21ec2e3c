/*
 * Starts the game in a window for a real player. Play answers the flags that only print something,
 * gathers the settings and hands WindowHost a function that boots the game, then runs the host
 * until it returns. What needs a person at the machine, such as haptics and desktop notifications,
 * is connected only after the boot. Exceptions end up in RunProgram, which is also given
 * ShowRefusal for telling the player.
 */
#include "engine/core/Files.h"
#include "engine/host/CommandLine.h"
#include "engine/host/Window.h"
#include "engine/host/WindowHost.h"
#include "platform/backend/BackendTransport.h"
#include "platform/haptics/Haptics.h"
#include "platform/notifications/DesktopNotification.h"
#include "platform/notifications/NotificationCenter.h"
#include "shell/GameBoot.h"

#ifdef VANTREL_DEVELOPMENT
#include "debug/DebugPanel.h"
#endif

#include <fmt/format.h>
#include <unistd.h>

#include <random>

namespace vantrel {
namespace {

constexpr CommandLine::Flag FLAGS[] = {
    {"--data", "DIR", "keep the saved game here (default: $XDG_DATA_HOME/vantrel)"},
    {"--backend", "DIR|URL", "an embedded backend's folder, or a server (default: in the data folder)"},
#ifdef VANTREL_DEVELOPMENT
    {"--scene", "NAME", "open this template in place of the game"},
#endif
    {"--window", "WxH", "open the window this many pixels wide and high (default: as tall as fits)"},
    {"--log", "", "print the game's log and its warnings too, not only its errors and notices"},
    {"--help", "", "print this text"},
    {"--version", "", "print the version"},
};

/// What only a game with a player in front of it does.
void ReachThePlayer() {
    App().Provided<Haptics>().OpenDevice();
    // A notification that falls due is passed from the center to the desktop by this handler;
    // DeliverDue below relies on it being added.
    NotificationCenter& notifications = App().Provided<NotificationCenter>();
    notifications.OnDue.Add(&notifications, [](const LocalNotification& due) { ShowOnDesktop(due); });
}

void Play(const CommandLine& line) {
    // Help and version are answered before the arguments are checked, so they print even beside a
    // stray argument.
    if (line.Has("--help"))
        return fmt::print("Usage: vantrel [FLAGS]\n\n{}", CommandLine::Describe(FLAGS));
    if (line.Has("--version"))
        return fmt::print("Vantrel {}\n", VANTREL_VERSION);
    if (!line.Arguments().empty())
        throw UsageError("unexpected argument " + line.Arguments().front());

    const std::optional<std::string> dataFolder = line.Value("--data");
    // The seed is drawn afresh at each launch, so chance differs from one session to the next.
    const ApplicationSettings settings{
        .AssetsFolder = FindAssetsFolder(),
        .DataFolder = dataFolder ? *dataFolder : WindowHost::DefaultDataFolder("vantrel"),
        .Seed = std::random_device()(),
    };
    // An empty string stands for a flag that was not given.
    const BootOptions options{.Scene = line.Value("--scene").value_or(""),
                              .Backend = line.Value("--backend").value_or("")};
    // Without the flag this stays empty, which leaves the size to the host.
    const std::optional<PixelSize> windowSize = line.Parsed("--window", ParsePixelSize, std::optional<PixelSize>());
    // The clock, like the settings and options above, is declared before the host and so outlives
    // it. The boot function holds `options` by reference and depends on that.
    const SystemClock clock;
    WindowHost host(
        "Vantrel", settings, clock,
        [&] {
            // The boot comes first, since ReachThePlayer asks the application for services.
            BootGame(options, TransportMode::Background);
            ReachThePlayer();
#ifdef VANTREL_DEVELOPMENT
            DebugPanel::Enable();
#endif
        },
        windowSize);
    // Notifications can fall due while the game is paused, so they are also delivered from the
    // host's wait.
    host.OnPausedWait.Add(&host, [] { App().Provided<NotificationCenter>().DeliverDue(); });
    host.PrintConsole(line.Has("--log") ? ConsoleDetail::Everything : ConsoleDetail::Errors);
    host.Run();
}

/// A player who started the game from the desktop has no terminal to read why it stopped.
void ShowRefusal(const std::string& message) {
    // The alert depends on the error output alone: it also appears when that is sent to a file or
    // a pipe, and stays away in a terminal.
    if (!isatty(STDERR_FILENO))
        Window::Alert("Vantrel", message);
}

} // namespace
} // namespace vantrel

int main(int argc, char** argv) {
    return vantrel::RunProgram("vantrel", vantrel::FLAGS, argc, argv, vantrel::Play, vantrel::ShowRefusal);
}
