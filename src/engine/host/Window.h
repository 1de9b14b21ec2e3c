#pragma once

#include "engine/core/Math.h"
#include "engine/host/CommandLine.h"

#include <memory>
#include <string>

struct SDL_Rect;
struct SDL_Window;
union SDL_Event;

namespace vantrel {

class Renderer;

/// The largest size of the same shape as `wanted` that fits within `room`: `wanted` itself when it fits.
PixelSize FitWithin(PixelSize wanted, PixelSize room);

/// Whether a frame that is drawn is shown at once, or drawn ahead of its time, to be shown then.
enum class FrameShowing { AtOnce, Ahead };

/// The game's resizable window: it draws the running application and hands it the player's input.
class Window {
public:
    /// Opens it hidden, of that size in pixels or else as tall as fits the display, and wholly on the display's usable
    /// area: a size larger than that is made as large as fits in the same shape, and the console says so. Once shown,
    /// the borders that a window manager adds are fitted on that area too. Throws when there is no display.
    explicit Window(const std::string& title, std::optional<PixelSize> size = {});
    ~Window();

    /// Shows a message in a box of its own, and returns when the user has closed it. Without a display it does
    /// nothing. It needs no window of the game's. The box ends when the process does, even when it is killed: call it
    /// from the main thread, whose end is the process's.
    static void Alert(const std::string& title, const std::string& message);

    void Show();
    void Handle(const SDL_Event& event);
    /// Fits the window and its borders on the display, once they are known. Tells `Screen` what the display is like,
    /// and follows what the game has asked for.
    void Sync();
    /// Draws a frame, and shows it unless it is drawn ahead of its time, for `Present` to show then.
    void Draw(FrameShowing showing = FrameShowing::AtOnce);
    void Present();

private:
    struct Video {
        Video();
        ~Video();
    };

    /// `room` is the display's usable area, or null where it is not known.
    void Open(const std::string& title, bool usesGpu, std::optional<PixelSize> size, const SDL_Rect* room);
    /// Once the window manager has framed the window, shrinks and moves it where its frame would not lie wholly on
    /// the display's usable area.
    void FitFrame();
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    Vec2 ToScreen(int x, int y) const;

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<Renderer> _renderer;
    /// The size it was asked for, or else its own, before it was fitted on the display.
    PixelSize _asked;
    Vec2 _mouse;
    bool _isResized = true;
    bool _isTyping = false;
    bool _isHeld = false; ///< A frame drawn ahead waits to be shown.
    /// Whether its borders have been fitted on the display, or are known to be none.
    bool _isFramed = false;
};

} // namespace vantrel
