#pragma once

#include "engine/core/Math.h"
#include "engine/host/CommandLine.h"

#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace vantrel {

class Renderer;

/// The game's resizable window: it draws the running application and hands it the player's input.
class Window {
public:
    /// Opens it hidden, of that size in pixels or else as tall as fits the display. Throws when there is no display.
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

    void Open(const std::string& title, bool usesGpu, std::optional<PixelSize> size);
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
