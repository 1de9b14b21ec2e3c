#pragma once

#include "engine/assets/Sprite.h"
#include "engine/render/compositor/Registers.h"
#include "engine/scene/Node.h"

#include <memory>

struct SDL_Window;

namespace vantrel {

class Graphic;
struct Stroke;

enum class RendererKind { Software, Accelerated };

/// How a renderer draws into a picture in memory.
struct PictureRendering {
    RendererKind Kind = RendererKind::Software; ///< The software kind needs no display.
    /// Each frame is a still in its own right, unless it follows on from the last as in a window, where what grows or
    /// shrinks is drawn roughly until it rests.
    bool FollowsOn = false;
    /// What software lays pixels in, several at a time, to the same pixels whichever it is.
    vantrel::Registers Registers = WidestRegisters();
};

/// Of the frame that was drawn last: `App().Store<RenderStats>()`.
struct RenderStats {
    size_t DrawCalls = 0;
    float RedrawnShare = 0; ///< Of the output's pixels, those that were drawn again, from 0 to 1.
};

/// Draws the screen as large as it fits, centred between bars, into a window or into a picture in memory.
class Renderer {
public:
    /// Into a window, which must outlive the renderer. Throws when that kind cannot be had.
    Renderer(SDL_Window* window, RendererKind kind);
    /// Into a picture of that many pixels.
    Renderer(int width, int height, const PictureRendering& how = {});
    ~Renderer();

    /// Draws a frame; `top` is usually the scene's root.
    void Draw(const Node& top);
    /// Shows the frame in the window: in software only what changed, and nothing when nothing did. The accelerated kind
    /// waits for the display.
    void Present();
    /// The frame that was drawn and not yet presented.
    Bitmap ReadPixels() const;
    void SavePng(const std::string& path) const { ReadPixels().SavePng(path); }

    /// Where the screen lies in the output, in pixels.
    PixelRect Viewport() const;
    /// The point of the screen under a point of the window, as mouse events give it.
    Vec2 WindowToScreen(Vec2 point) const;

    /// The memory that scaled sprites and texts take up.
    size_t CachedBytes() const;
    /// For when the graphics device has lost its textures.
    void ClearCache();
    /// Makes the next frame draw the whole output again, for when the window lost what was shown.
    void Invalidate();

    /// How a subtree looks now, as a sprite of the whole screen that is transparent elsewhere.
    /// It needs no renderer, and its pixels are made only if it is drawn.
    static Sprite Capture(const Node& top);

private:
    struct Device;

    void DrawStrokes(const std::vector<Stroke>& strokes, Pixel background);

    std::unique_ptr<Device> _device;
    /// What drew the stroke that covered all of the last frame, and its place in the drawing order.
    Ref<Graphic> _cover;
    int _coverOrder = 0;
};

} // namespace vantrel
