/*
 * Opens an SDL window that fits the display, turns its events into input and draws the scene in
 * it. The constructor tries the accelerated renderer where it finds a GPU and falls back on
 * software. Handle passes input on at once but only notes a change of size, which Sync later acts
 * on, along with the window's borders, the screen saver and text input. Draw either shows a frame
 * or holds it for Present. Alert needs no Window and blocks until its box is closed.
 */
#include "engine/host/Window.h"

#include "engine/core/Application.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#ifdef __linux__
#include <sys/prctl.h>
#endif

#include <filesystem>

namespace vantrel {
namespace {

constexpr int SMALLEST_HEIGHT = 320;
constexpr float SHARE_OF_DISPLAY_HEIGHT = 0.9f;
constexpr float USUAL_DPI = 96;

constexpr std::pair<SDL_Keycode, Key> NAMED_KEYS[] = {
    {SDLK_SPACE, Key::Space}, {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter},      {SDLK_ESCAPE, Key::Escape},
    {SDLK_LEFT, Key::Left},   {SDLK_RIGHT, Key::Right},   {SDLK_BACKSPACE, Key::Backspace}, {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},   {SDLK_DELETE, Key::Delete}, {SDLK_HOME, Key::Home},           {SDLK_END, Key::End},
    {SDLK_F1, Key::F1},
};

std::optional<Key> KeyOf(const SDL_Keysym& key) {
    // Tested before the letters, or Ctrl+V would come out as the letter V.
    if (key.sym == SDLK_v && (key.mod & (KMOD_CTRL | KMOD_GUI)))
        return Key::Paste;
    // Relies on Key starting with the letters in alphabetical order: SDLK_c lies 2 above SDLK_a
    // and becomes the Key with value 2.
    if (key.sym >= SDLK_a && key.sym <= SDLK_z)
        return static_cast<Key>(key.sym - SDLK_a);
    for (const auto& [code, named] : NAMED_KEYS)
        if (code == key.sym)
            return named;
    return std::nullopt;
}

/// Without one, OpenGL is emulated at five times the cost of the software renderer.
bool HasGpu() {
    // With an error code to fill, exists does not throw: a device that cannot be looked up counts
    // as absent.
    std::error_code ignored;
    return std::ranges::any_of(std::array{"/dev/dri/renderD128", "/dev/nvidia0", "/dev/dxg"},
                               [&](const char* device) { return std::filesystem::exists(device, ignored); });
}

/// Whether the window may show something other than what was drawn last, which is then drawn again whole.
bool LosesPixels(Uint8 change) {
    constexpr std::array CHANGES{SDL_WINDOWEVENT_SHOWN,        SDL_WINDOWEVENT_EXPOSED,  SDL_WINDOWEVENT_RESIZED,
                                 SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MAXIMIZED};
    return std::ranges::find(CHANGES, change) != CHANGES.end();
}

/// Where SDL tells it; the first display's is the one that SDL centres a window on.
std::optional<SDL_Rect> UsableArea() {
    SDL_Rect area;
    // An empty area counts as unknown, so callers may divide by its sides.
    if (SDL_GetDisplayUsableBounds(0, &area) != 0 || area.w <= 0 || area.h <= 0)
        return std::nullopt;
    return area;
}

int WidthFor(int height) {
    return static_cast<int>(static_cast<float>(height) * DESIGN_SIZE.X / DESIGN_SIZE.Y);
}

/// Breaks lines between words. SDL's message box does not, and a long line would run off the screen.
std::string Wrapped(std::string_view text, std::size_t width) {
    // The text's own line breaks stay, while a run of blanks within a line shrinks to one space.
    std::string wrapped;
    for (const std::string& paragraph : Split(text, '\n')) {
        std::size_t lineLength = 0;
        for (const std::string& word : Words(paragraph)) {
            // The 1 is the space before the word: at width 10, "hello world" needs 5 + 1 + 5 = 11
            // and is broken. A word longer than the width gets a line to itself and is not cut.
            if (lineLength > 0 && lineLength + 1 + word.size() > width) {
                wrapped += '\n';
                lineLength = 0;
            } else if (lineLength > 0) {
                wrapped += ' ';
                ++lineLength;
            }
            wrapped += word;
            lineLength += word.size();
        }
        wrapped += '\n';
    }
    // Each paragraph ended with a line break, and the last one is surplus.
    if (!wrapped.empty())
        wrapped.pop_back();
    return wrapped;
}

#ifdef __linux__
/// Ends the process group of the one that shows a message box, which holds whatever the box started of its own.
void EndGroup(int /*signal*/) {
    // Process 0 means the caller's whole group, the caller included. The child must therefore have
    // left the game's group before this can run.
    kill(0, SIGKILL);
}

/// Shows the box from a child that ends when the game does, however the game ends: the box may fork a process of its
/// own, which would otherwise keep its window up with nobody behind it.
void ShowBoundToThisProcess(const std::string& title, const std::string& text) {
    // Read before the fork, so that the child can tell whether its parent is still the game.
    const pid_t game = getpid();
    const pid_t shower = fork();
    if (shower < 0) {
        // Without a child the message still appears, only not bound to the life of the game.
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
        return;
    }
    if (shower == 0) {
        // A forked child starts in its parent's group, where EndGroup would kill the game as well.
        // This comes before the handler is installed for that reason.
        setpgid(0, 0);
        std::signal(SIGTERM, EndGroup);
        sigset_t ending;
        sigemptyset(&ending);
        sigaddset(&ending, SIGTERM);
        // The signal mask is inherited through fork. If the game had SIGTERM blocked, the signal
        // would stay pending and the box would stay up.
        sigprocmask(SIG_UNBLOCK, &ending, nullptr);
        // Asked for once the handler is in place, so that the signal ends the group and not just
        // this process.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != game) // The game ended before the child could ask to hear of it.
            EndGroup(SIGTERM);
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
        // Leaves without running the exit handlers and static destructors copied from the game,
        // and without flushing its output buffers a second time.
        _exit(0);
    }
    pid_t ended = 0;
    // A signal can interrupt the wait while the box is still open, so it is taken up again.
    do
        ended = waitpid(shower, nullptr, 0);
    while (ended < 0 && errno == EINTR);
}
#endif

} // namespace

PixelSize FitWithin(PixelSize wanted, PixelSize room) {
    // A size that fits is kept: this shrinks but does not enlarge.
    if (wanted.Width <= room.Width && wanted.Height <= room.Height)
        return wanted;
    // Whichever side is the tighter fit sets the scale, and the other follows it, rounded down so that it still fits.
    const bool isHeightTighter =
        static_cast<std::int64_t>(wanted.Height) * room.Width >= static_cast<std::int64_t>(wanted.Width) * room.Height;
    // 1080x1920 in a room of 1920x1080 is bound by its height: the width becomes 1080 * 1080 /
    // 1920 = 607, rounded down from 607.5. The products are 64 bits wide because two large sides
    // can overflow an int, and a very thin shape keeps at least one pixel.
    if (isHeightTighter)
        return {std::max(static_cast<int>(static_cast<std::int64_t>(wanted.Width) * room.Height / wanted.Height), 1),
                room.Height};
    return {room.Width,
            std::max(static_cast<int>(static_cast<std::int64_t>(wanted.Height) * room.Width / wanted.Width), 1)};
}

Window::Video::Video() {
    // SDL would otherwise also report a touch as mouse events, and one finger would press twice,
    // through HandleFinger and HandleMouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL turns the screen saver off by default. It stays on here until Sync finds that the game
    // wants the screen kept awake.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Keeps SDL from asking an X11 window manager to switch off compositing for this window.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw Error(fmt::format("cannot open a window: {}", SDL_GetError()));
    // SDL falls back on this driver by itself, and the game would then run unseen.
    if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // A constructor that throws does not get its destructor run, so the subsystem is closed by
        // hand. Someone who names the driver in the hint does get it.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Error("cannot open a window: there is no display");
    }
    // SDL may start with text input on; Sync turns it on when a field has the focus.
    SDL_StopTextInput();
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const std::string& title, std::optional<PixelSize> size) : _window(nullptr, SDL_DestroyWindow) {
    const std::optional<SDL_Rect> room = UsableArea();
    // The notice is for a size that the caller chose. The default size is worked out from the
    // display, so there is nothing to report.
    if (size && room) {
        const PixelSize fitted = FitWithin(*size, {room->w, room->h});
        if (fitted.Width != size->Width || fitted.Height != size->Height)
            Console::Notice(fmt::format("The window of {}x{} would not fit on the display's {}x{}: it opens at {}x{}",
                                        size->Width, size->Height, room->w, room->h, fitted.Width, fitted.Height));
    }
    const SDL_Rect* area = room ? &*room : nullptr;
    try {
        if (HasGpu())
            Open(title, true, size, area);
    } catch (const Error& error) {
        Console::Warning(fmt::format("Drawing in software: {}", error.what()));
    }
    // Open sets the renderer last, so none here means that no GPU was found or that the first
    // attempt failed. A window left from that attempt is replaced by the second.
    if (!_renderer)
        Open(title, false, size, area);
}

Window::~Window() = default;

void Window::Alert(const std::string& title, const std::string& message) {
    constexpr std::size_t LINE_LENGTH = 64;
#ifdef __linux__
    ShowBoundToThisProcess(title, Wrapped(message, LINE_LENGTH));
#else
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), Wrapped(message, LINE_LENGTH).c_str(), nullptr);
#endif
}

void Window::Open(const std::string& title, bool usesGpu, std::optional<PixelSize> size, const SDL_Rect* room) {
    // Software drawing starts at half the design's height, which is a quarter of the pixels.
    int height = static_cast<int>(DESIGN_SIZE.Y) / (usesGpu ? 1 : 2);
    // Leaves a margin on the display: a usable height of 1000 allows 900.
    if (room)
        height = std::min(height, static_cast<int>(static_cast<float>(room->h) * SHARE_OF_DISPLAY_HEIGHT));
    PixelSize opened = size.value_or(PixelSize{WidthFor(height), height});
    // Kept as it was before fitting, so that FitFrame can shrink from the wanted shape and not
    // from one already rounded.
    _asked = opened;
    if (room)
        opened = FitWithin(opened, {room->w, room->h});
    // In the middle of the usable area, which a panel may have moved off the display's.
    const int x = room ? room->x + (room->w - opened.Width) / 2 : SDL_WINDOWPOS_CENTERED;
    const int y = room ? room->y + (room->h - opened.Height) / 2 : SDL_WINDOWPOS_CENTERED;
    // Stays hidden until Show, so the caller can get ready before anything appears.
    _window.reset(SDL_CreateWindow(title.c_str(), x, y, opened.Width, opened.Height,
                                   SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!_window)
        throw Error(fmt::format("cannot open a window: {}", SDL_GetError()));
    SDL_SetWindowMinimumSize(_window.get(), WidthFor(SMALLEST_HEIGHT), SMALLEST_HEIGHT);
    _renderer = std::make_unique<Renderer>(_window.get(), usesGpu ? RendererKind::Accelerated : RendererKind::Software);
}

void Window::Show() {
    SDL_ShowWindow(_window.get());
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL: return HandleMouse(event);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return HandleFinger(event);
    case SDL_KEYDOWN:
        // Repeats of a held key count while typing, where Backspace should go on deleting.
        // Otherwise holding a key is one press.
        if (const std::optional<Key> key = KeyOf(event.key.keysym); key && (_isTyping || !event.key.repeat))
            Input::Instance().PressKey(*key);
        return;
    case SDL_KEYUP:
        if (const std::optional<Key> key = KeyOf(event.key.keysym))
            Input::Instance().ReleaseKey(*key);
        return;
    case SDL_TEXTINPUT: return Input::Instance().Type(event.text.text);
    // A device reset loses the textures, so cached ones must be made anew.
    case SDL_RENDER_DEVICE_RESET: return _renderer->ClearCache();
    case SDL_WINDOWEVENT:
        // Added to what is already noted, so that a later window event does not wipe out a resize
        // before Sync has seen it.
        _isResized |= event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
        // The release may go to another window, and a pointer would then stay pressed.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            Input::Instance().CancelPointers();
        if (LosesPixels(event.window.event))
            _renderer->Invalidate();
        return;
    default: return;
    }
}

void Window::HandleMouse(const SDL_Event& event) {
    Input& input = Input::Instance();
    if (event.type == SDL_MOUSEWHEEL) {
        // The wheel acts where the mouse was last seen, which is why motion and clicks both store
        // the point.
        input.Scroll(_mouse, {event.wheel.preciseX, event.wheel.preciseY});
    } else if (event.type == SDL_MOUSEMOTION) {
        _mouse = ToScreen(event.motion.x, event.motion.y);
        input.Move(Input::MOUSE, _mouse);
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        _mouse = ToScreen(event.button.x, event.button.y);
        event.type == SDL_MOUSEBUTTONDOWN ? input.Press(Input::MOUSE, _mouse) : input.Release(Input::MOUSE, _mouse);
    }
}

void Window::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // Touchpads report fingers as well, but their positions are not places on the window. The
    // mouse events cover them.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_window.get(), &width, &height);
    const Vec2 size{static_cast<float>(width), static_cast<float>(height)};
    // SDL gives a finger's place as a fraction of the window: 0.5 across a window 540 wide is 270,
    // which is then converted to the screen's units.
    const Vec2 point = _renderer->WindowToScreen(Vec2{finger.x, finger.y} * size);
    // SDL's finger ids have 64 bits; the mask keeps the low 31, so the result is not negative.
    const int id = static_cast<int>(finger.fingerId & SDL_MAX_SINT32);

    if (event.type == SDL_FINGERDOWN)
        Input::Instance().Press(id, point);
    else if (event.type == SDL_FINGERMOTION)
        Input::Instance().Move(id, point);
    else
        Input::Instance().Release(id, point);
}

Vec2 Window::ToScreen(int x, int y) const {
    return _renderer->WindowToScreen({static_cast<float>(x), static_cast<float>(y)});
}

void Window::FitFrame() {
    SDL_Window* window = _window.get();
    // Returns with _isFramed still unset, so that Sync tries again.
    if ((SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN) == 0)
        return;
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) {
        _isFramed = true; // This video driver never tells: there is nothing to fit to.
        return;
    }
    // None yet: the window manager frames a window a little after it is shown, if it frames it at all.
    if (top == 0 && left == 0 && bottom == 0 && right == 0)
        return;
    // Set before the checks that follow, so the fit is tried once and a window that the player
    // moves or resizes later is left alone.
    _isFramed = true;
    const std::optional<SDL_Rect> room = UsableArea();
    if (!room)
        return;
    // SDL places and measures a window without its borders, so the room is reduced by them. A
    // usable 1920x1080 with a title bar of 30 leaves 1920x1050, starting 30 lower.
    const SDL_Rect inner{room->x + left, room->y + top, room->w - left - right, room->h - top - bottom};
    if (inner.w <= 0 || inner.h <= 0)
        return;
    SDL_Rect placed{};
    SDL_GetWindowPosition(window, &placed.x, &placed.y);
    SDL_GetWindowSize(window, &placed.w, &placed.h);
    const bool isWithin = placed.x >= inner.x && placed.y >= inner.y && placed.x + placed.w <= inner.x + inner.w &&
                          placed.y + placed.h <= inner.y + inner.h;
    if (isWithin)
        return;
    // A window that is small enough but sticks out is only moved. A larger one is shrunk from the
    // size first asked for: 540x960 in a room of 1920x870 becomes 489x870.
    const PixelSize fitted = placed.w <= inner.w && placed.h <= inner.h ? PixelSize{placed.w, placed.h}
                                                                        : FitWithin(_asked, {inner.w, inner.h});
    if (fitted.Width != placed.w || fitted.Height != placed.h) {
        Console::Notice(fmt::format("With its borders the window is made {}x{} to fit on the display", fitted.Width,
                                    fitted.Height));
        SDL_SetWindowSize(window, fitted.Width, fitted.Height);
    }
    SDL_SetWindowPosition(window, inner.x + (inner.w - fitted.Width) / 2, inner.y + (inner.h - fitted.Height) / 2);
}

void Window::Sync() {
    if (!_isFramed)
        FitFrame();
    Screen& screen = Screen::Instance();
    // Reading the note also clears it, so the density is worked out once for each batch of size
    // changes.
    if (std::exchange(_isResized, false)) {
        float dpi = 0;
        // The horizontal density is used. A display that gives none, or zero, is taken for an
        // ordinary one.
        if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window.get()), nullptr, &dpi, nullptr) != 0 || dpi <= 0)
            dpi = USUAL_DPI;
        // The difference between two neighbouring points is the scale from window to screen, free
        // of any offset. At 2 screen units to a window unit, 96 becomes 192.
        screen.Dpi = dpi * (ToScreen(1, 0).X - ToScreen(0, 0).X);
    }
    // Equal values mean disagreement, as one says that the screen stays awake and the other that
    // it may sleep. SDL is thus called on a change and not in every frame.
    if (screen.NeverSleep == static_cast<bool>(SDL_IsScreenSaverEnabled()))
        screen.NeverSleep ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();

    const bool isTyping = static_cast<bool>(Input::Instance().Focus());
    // The stored value also tells Handle whether key repeats count.
    if (std::exchange(_isTyping, isTyping) != isTyping)
        isTyping ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Window::Draw(FrameShowing showing) {
    const bool isShown = showing == FrameShowing::AtOnce;
    // Cleared ahead of the early return, so that a later Present has nothing to show when this
    // frame was skipped.
    _isHeld = false;
    // Drawn now, a new screen would flash by as a blank frame between the two.
    if (App().Scene().IsStarting())
        return;
    _renderer->Draw(App().Scene().Root());
    if (isShown)
        _renderer->Present();
    _isHeld = !isShown;
}

void Window::Present() {
    // Clears the mark as it reads it: a second call, or one after a frame shown at once, does
    // nothing.
    if (std::exchange(_isHeld, false))
        _renderer->Present();
}

} // namespace vantrel
