#include "VirtualDisplay.h"

#include "engine/core/Error.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <optional>
#include <vector>

extern char** environ;

namespace vantrel {
namespace {

/// Tall enough for a portrait window of 1280 pixels.
constexpr const char* SCREEN = "1280x1600x24";
constexpr int STARTING_SECONDS = 10;

Display* X(void* display) {
    return static_cast<Display*>(display);
}

/// The number that the server writes, once it accepts clients; nothing when it stops before that.
std::optional<int> ReadDisplayNumber(int from) {
    std::string text;
    for (char c = 0; !text.ends_with('\n');) {
        pollfd ready{.fd = from, .events = POLLIN};
        if (poll(&ready, 1, STARTING_SECONDS * 1000) <= 0 || read(from, &c, 1) != 1)
            return std::nullopt;
        text += c;
    }
    return std::stoi(text);
}

} // namespace

VirtualDisplay::VirtualDisplay() {
    std::array<int, 2> channel{};
    if (pipe(channel.data()) != 0)
        throw Error("cannot start an X server: no pipe");
    const std::string displayFd = std::to_string(channel[1]);
    std::vector<std::string> words = {"Xvfb", "-displayfd", displayFd, "-screen", "0", SCREEN, "-nolisten", "tcp"};
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, channel[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawnp(&_server, "Xvfb", &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(channel[1]);
    const std::optional<int> number = spawned == 0 ? ReadDisplayNumber(channel[0]) : std::nullopt;
    close(channel[0]);
    if (spawned != 0)
        throw Error("cannot start an X server: Xvfb is not installed");
    _name = fmt::format(":{}", number.value_or(-1));
    _display = number ? XOpenDisplay(_name.c_str()) : nullptr;
    int damageError = 0;
    if (!_display || !XDamageQueryExtension(X(_display), &_damageEvent, &damageError)) {
        Stop();
        throw Error("cannot start an X server that reports frames");
    }
    // A window may go before its damage is freed, and that error is no failure.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    XSelectInput(X(_display), DefaultRootWindow(X(_display)), SubstructureNotifyMask);
    XSync(X(_display), False);
}

VirtualDisplay::~VirtualDisplay() {
    Stop();
}

void VirtualDisplay::Stop() {
    if (_display)
        XCloseDisplay(X(_display));
    _display = nullptr;
    if (_server > 0) {
        kill(_server, SIGTERM);
        waitpid(_server, nullptr, 0);
    }
    _server = 0;
}

bool VirtualDisplay::Handle(std::chrono::milliseconds longest, bool untilFrame) {
    const Time end = std::chrono::steady_clock::now() + longest;
    for (;;) {
        while (XPending(X(_display)) > 0)
            HandleOne();
        if (untilFrame && _hasFrame)
            return true;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return _hasFrame;
        pollfd ready{.fd = ConnectionNumber(X(_display)), .events = POLLIN};
        poll(&ready, 1, static_cast<int>(left.count()));
    }
}

void VirtualDisplay::ForgetFrames() {
    XSync(X(_display), False);
    while (XPending(X(_display)) > 0)
        HandleOne();
    if (_damage != 0)
        XDamageSubtract(X(_display), _damage, None, None);
    XSync(X(_display), False);
    _hasFrame = false;
}

std::pair<int, int> VirtualDisplay::WindowSize() const {
    XWindowAttributes attributes{};
    if (_window == 0 || !XGetWindowAttributes(X(_display), _window, &attributes))
        return {0, 0};
    return {attributes.width, attributes.height};
}

void VirtualDisplay::HandleOne() {
    XEvent event;
    XNextEvent(X(_display), &event);
    if (event.type == CreateNotify) {
        const XCreateWindowEvent& created = event.xcreatewindow;
        // Toolkits also make windows of a pixel that are never shown, to hold the clipboard.
        if (created.parent != DefaultRootWindow(X(_display)) || created.width <= 1)
            return;
        if (_damage != 0)
            XDamageDestroy(X(_display), _damage);
        _window = created.window;
        _damage = XDamageCreate(X(_display), _window, XDamageReportNonEmpty);
        XFlush(X(_display));
    } else if (event.type == _damageEvent + XDamageNotify) {
        const auto& damaged = reinterpret_cast<const XDamageNotifyEvent&>(event);
        XDamageSubtract(X(_display), damaged.damage, None, None);
        _hasFrame = true;
        _latestFrame = std::chrono::steady_clock::now();
    }
}

} // namespace vantrel
