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

/// The game's resizable window: it draws the running application and hands it the player's input.
class Window {
public:
    /// Opens it hidden, of that size in pixels or else as tall as fits the display, and wholly on the display's usable
    /// area: a size larger than that is made as large as fits in the same shape, and the console says so. Throws when
    /// there is no display.
    explicit Window(const std::string& title, std::optional<PixelSize> size = {});
    ~Window();

    /// Shows a message in a box of its own, and returns when the user has closed it. Without a display it does
    /// nothing. It needs no window of the game's.
    static void Alert(const std::string& title, const std::string& message);

    void Show();
    void Handle(const SDL_Event& event);
    /// Tells `Screen` what the display is like, and follows what the game has asked for.
    void Sync();
    void Draw();

private:
    struct Video {
        Video();
        ~Video();
    };

    /// `room` is the display's usable area, or null where it is not known.
    void Open(const std::string& title, bool usesGpu, std::optional<PixelSize> size, const SDL_Rect* room);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    Vec2 ToScreen(int x, int y) const;

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<Renderer> _renderer;
    Vec2 _mouse;
    bool _isResized = true;
    bool _isTyping = false;
};

} // namespace vantrel
