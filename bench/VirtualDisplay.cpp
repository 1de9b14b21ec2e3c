/*
 * Runs a private X server without a screen and notes when a window on it is drawn to. The
 * constructor starts Xvfb, learns its display number through a pipe, connects and asks to hear of
 * new windows. From then on events are read only inside Handle and ForgetFrames, which pass them
 * to HandleOne; it watches the newest proper window and records its frames in the state that
 * Handle reports.
 */
#include "VirtualDisplay.h"

#include "engine/core/Error.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <vector>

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
    // Reads byte by byte up to the newline, which std::stoi then ignores: "99\n" gives 99. The
    // time limit applies to each byte, not to the whole number.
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
    const std::optional<std::string> program = ChildProcess::Find("Xvfb");
    if (!program)
        throw Error("cannot start an X server: Xvfb is not installed");
    std::array<int, 2> channel{};
    if (pipe2(channel.data(), O_CLOEXEC) != 0)
        throw Error("cannot start an X server: no pipe");
    // The server writes its number to this end, which it keeps.
    fcntl(channel[1], F_SETFD, 0);
    try {
        _server.emplace(std::vector<std::string>{*program, "-displayfd", std::to_string(channel[1]), "-screen", "0",
                                                 SCREEN, "-nolisten", "tcp"},
                        ChildProcess::Environment({}));
    } catch (const Error&) {
        close(channel[0]);
        close(channel[1]);
        throw;
    }
    // With this copy still open, a server that died would not end the pipe, and the read would
    // wait out its whole limit.
    close(channel[1]);
    const std::optional<int> number = ReadDisplayNumber(channel[0]);
    close(channel[0]);
    _name = fmt::format(":{}", number.value_or(-1));
    _display = number ? XOpenDisplay(_name.c_str()) : nullptr;
    int damageError = 0;
    if (!_display || !XDamageQueryExtension(X(_display), &_damageEvent, &damageError)) {
        // The destructor does not run for a constructor that throws, so the connection is closed
        // here.
        Stop();
        throw Error("cannot start an X server that reports frames");
    }
    // A window may go before its damage is freed, and that error is no failure.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    // Reports windows made directly under the root. The sync makes sure the server knows this
    // before any client is started.
    XSelectInput(X(_display), DefaultRootWindow(X(_display)), SubstructureNotifyMask);
    XSync(X(_display), False);
}

VirtualDisplay::~VirtualDisplay() {
    Stop();
}

void VirtualDisplay::Stop() {
    // The connection closes before its server ends, because Xlib by default exits the program when
    // a connection breaks. Stopping twice does no harm.
    if (_display)
        XCloseDisplay(X(_display));
    _display = nullptr;
    _server.reset();
}

bool VirtualDisplay::Handle(std::chrono::milliseconds longest, bool untilFrame) {
    const Time end = std::chrono::steady_clock::now() + longest;
    for (;;) {
        // Xlib may already hold events that it has read from the socket, and poll would not see
        // those, so the queue is emptied before waiting.
        while (XPending(X(_display)) > 0)
            HandleOne();
        if (untilFrame && _hasFrame)
            return true;
        // Rounded up, so that a remaining 0.4 ms is still waited for instead of counting as none.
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
    // Empties the damaged region, so that the next drawing is reported as new.
    if (_damage != 0)
        XDamageSubtract(X(_display), _damage, None, None);
    XSync(X(_display), False);
    _hasFrame = false;
}

std::pair<int, int> VirtualDisplay::WindowSize() const {
    XWindowAttributes attributes{};
    // A window that has gone makes this call return zero, since the error handler set in the
    // constructor lets the program go on.
    if (_window == 0 || !XGetWindowAttributes(X(_display), _window, &attributes))
        return {0, 0};
    return {attributes.width, attributes.height};
}

void VirtualDisplay::HandleOne() {
    XEvent event;
    // Blocks when nothing is queued, so callers check XPending first.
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
        // The server reports a region only as it stops being empty. Without emptying it here, the
        // first frame would be the last one reported.
        XDamageSubtract(X(_display), damaged.damage, None, None);
        _hasFrame = true;
        _latestFrame = std::chrono::steady_clock::now();
    }
}

} // namespace vantrel
