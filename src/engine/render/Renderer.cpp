/*
 * Draws a node tree through SDL, either to a window or to a surface or texture off screen, and
 * converts window points to design units. Draw has the Painter turn the tree into strokes, gives
 * them to the compositor, and keeps the graphic that covered the frame to shorten the next walk.
 * The compositor's list of changed rectangles then feeds both the statistics and a software
 * Present, so Present belongs after Draw. Capture uses a second, short-lived renderer to turn a
 * tree into a sprite.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Application.h"
#include "engine/render/Graphic.h"
#include "engine/render/Pictures.h"
#include "engine/render/compositor/Compositor.h"
#include "engine/scene/Scene.h"

#include <SDL.h>
#include <fmt/format.h>

namespace vantrel {
namespace {

constexpr Rect SCREEN{{}, DESIGN_SIZE};
constexpr Pixel NIGHT{.B = 0x30, .G = 0x10, .R = 0x15, .A = 0xFF};

// Pairs a fresh SDL object with its destroy function. A null throws at once, while SDL_GetError
// still tells of the call that failed.
template <class T>
std::shared_ptr<T> Own(T* made, void (*destroy)(T*)) {
    if (!made)
        throw Error(fmt::format("Cannot start drawing: {}", SDL_GetError()));
    return {made, destroy};
}

/// A window that is never shown, which is the only way to the graphics device.
std::shared_ptr<SDL_Window> OpenHiddenWindow() {
    const bool hasVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    return Own<SDL_Window>(hasVideo ? SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN) : nullptr,
                           [](SDL_Window* window) {
                               // The window goes first, since it lives in the video subsystem. SDL
                               // counts the users of a subsystem, so this gives back only the one
                               // use taken above.
                               SDL_DestroyWindow(window);
                               SDL_QuitSubSystem(SDL_INIT_VIDEO);
                           });
}

} // namespace

/// Each member needs those before it.
struct Renderer::Device {
    // Not owned, and null when drawing off screen, which Present and WindowToScreen test for.
    SDL_Window* Window = nullptr;
    std::shared_ptr<SDL_Window> HiddenWindow;
    std::shared_ptr<SDL_Surface> Surface;
    std::shared_ptr<SDL_Renderer> Handle;
    std::shared_ptr<SDL_Texture> Target;
    // Optional because it needs Handle, which is made in the constructors' bodies. Both end by
    // filling it, and all other code dereferences it unchecked.
    std::optional<vantrel::Compositor> Compositor;
    bool IsSoftware = false;
    /// Of the last walk of the scene, for the next.
    Trail Walked;

    // While a render target is set, SDL gives the size of that texture rather than of the window.
    PixelRect Output() const {
        PixelRect output;
        SDL_GetRendererOutputSize(Handle.get(), &output.Width, &output.Height);
        return output;
    }

    Bitmap Read() const {
        const PixelRect output = Output();
        const SDL_Rect all{0, 0, output.Width, output.Height};
        Bitmap frame(output.Width, output.Height);
        // Rows are packed at four bytes a pixel, and BGRA32 names the order of bytes in memory,
        // which is that of Pixel.
        if (SDL_RenderReadPixels(Handle.get(), &all, SDL_PIXELFORMAT_BGRA32, frame.Pixels.data(), frame.Width * 4) != 0)
            throw Error(fmt::format("Cannot read the frame: {}", SDL_GetError()));
        return frame;
    }
};

Renderer::Renderer(SDL_Window* window, RendererKind kind) : _device(std::make_unique<Device>()) {
    const bool isSoftware = kind == RendererKind::Software;
    if (isSoftware) // Or the frame would reach the window through emulated OpenGL after all.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const Uint32 flags = isSoftware ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
    _device->Window = window;
    _device->IsSoftware = isSoftware;
    _device->Handle = Own(SDL_CreateRenderer(window, -1, flags), SDL_DestroyRenderer);
    _device->Compositor.emplace(_device->Handle.get(), false);
}

Renderer::Renderer(int width, int height, const PictureRendering& how) : _device(std::make_unique<Device>()) {
    Device& device = *_device;
    if (width <= 0 || height <= 0)
        throw Error(fmt::format("Cannot draw a picture of {}x{}", width, height));
    if (how.Kind == RendererKind::Software) {
        device.Surface =
            Own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_BGRA32), SDL_FreeSurface);
        device.Handle = Own(SDL_CreateSoftwareRenderer(device.Surface.get()), SDL_DestroyRenderer);
    } else {
        device.HiddenWindow = OpenHiddenWindow();
        device.Handle =
            Own(SDL_CreateRenderer(device.HiddenWindow.get(), -1, SDL_RENDERER_ACCELERATED), SDL_DestroyRenderer);
        device.Target =
            Own(SDL_CreateTexture(device.Handle.get(), SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_TARGET, width, height),
                SDL_DestroyTexture);
        // Without this, drawing and reading would go to the hidden window, which is one pixel in
        // size.
        SDL_SetRenderTarget(device.Handle.get(), device.Target.get());
    }
    device.Compositor.emplace(device.Handle.get(), !how.FollowsOn, device.Surface.get(), TextureMaker{}, how.Registers);
}

Renderer::~Renderer() = default;

void Renderer::Draw(const Node& top) {
    // While what covered all of the last frame still does, what lies under it is neither walked nor drawn.
    std::optional<Cover> cover;
    if (const Graphic* graphic = _cover.Get())
        cover = Cover{graphic, _coverOrder};
    _device->Walked.Fetch();
    std::vector<Stroke> strokes = Painter::Paint(top, SCREEN, cover, &_device->Walked);
    Compositor& compositor = *_device->Compositor;
    // False means that the shortened walk will not do: the tree is painted again without a cover,
    // so that nothing beneath is left out.
    if (!compositor.Draw(strokes, Viewport(), NIGHT, cover.has_value())) {
        strokes = Painter::Paint(top, SCREEN, std::nullopt, &_device->Walked);
        compositor.Draw(strokes, Viewport(), NIGHT);
    }
    // The index refers to the strokes drawn last, so it is read after any second painting. A
    // negative one clears the cover, and the next frame walks the whole tree.
    const int covering = compositor.CoveringStroke();
    _cover = covering >= 0 ? strokes[static_cast<size_t>(covering)].Source : nullptr;
    _coverOrder = covering >= 0 ? strokes[static_cast<size_t>(covering)].SortingOrder : 0;
    RenderStats& stats = App().Store<RenderStats>();
    stats.DrawCalls = strokes.size();
    const PixelRect output = _device->Output();
    double redrawn = 0;
    for (const PixelRect& rect : _device->Compositor->Changed())
        redrawn += static_cast<double>(rect.Width) * rect.Height;
    // One changed rectangle of 192x108 in an output of 1920x1080 gives 20736 / 2073600 = 0.01. The
    // floor of 1 avoids dividing by zero when the output is empty.
    stats.RedrawnShare = static_cast<float>(redrawn / std::max(1.0, static_cast<double>(output.Width) * output.Height));
}

void Renderer::Present() {
    if (!_device->Window)
        return;
    if (!_device->IsSoftware)
        return SDL_RenderPresent(_device->Handle.get());
    // The window's pixels are the renderer's own, so only those that it changed need to reach the display.
    std::vector<SDL_Rect> changed;
    for (const PixelRect& rect : _device->Compositor->Changed())
        changed.push_back({rect.X, rect.Y, rect.Width, rect.Height});
    if (!changed.empty())
        SDL_UpdateWindowSurfaceRects(_device->Window, changed.data(), static_cast<int>(changed.size()));
}

// Opaque throughout. Capture goes to Device::Read instead, as it needs the alpha.
Bitmap Renderer::ReadPixels() const {
    Bitmap frame = _device->Read();
    for (Pixel& pixel : frame.Pixels)
        pixel.A = 255; // Blending rounds it down.
    return frame;
}

// The largest centred rectangle with the design's proportions. If the design were 1600x900, an
// output of 1600x1000 would give a scale of min(1, 1.11) = 1 and bars of 50 pixels above and
// below.
PixelRect Renderer::Viewport() const {
    const PixelRect output = _device->Output();
    const float scale =
        std::min(static_cast<float>(output.Width) / DESIGN_SIZE.X, static_cast<float>(output.Height) / DESIGN_SIZE.Y);
    // At least one pixel each way, because WindowToScreen divides by these.
    const int width = std::max(Snap(DESIGN_SIZE.X * scale), 1);
    const int height = std::max(Snap(DESIGN_SIZE.Y * scale), 1);
    return {(output.Width - width) / 2, (output.Height - height) / 2, width, height};
}

Vec2 Renderer::WindowToScreen(Vec2 point) const {
    if (_device->Window) { // On a dense display a point of the window is several pixels.
        int width = 0;
        SDL_GetWindowSize(_device->Window, &width, nullptr);
        // An output 3000 wide in a window 1500 wide doubles the point. The widths' ratio serves
        // for both axes.
        point = point * (static_cast<float>(_device->Output().Width) / static_cast<float>(std::max(width, 1)));
    }
    const PixelRect viewport = Viewport();
    // Not clamped: with a viewport from 100 and 800 long, 300 gives 0.25, while 60, in the bar
    // beside it, gives -0.05.
    const auto share = [](float at, int from, int length) {
        return (at - static_cast<float>(from)) / static_cast<float>(length);
    };
    // Window points count y downwards and the design counts it upwards, hence the 1 minus.
    return SCREEN.At({share(point.X, viewport.X, viewport.Width), 1 - share(point.Y, viewport.Y, viewport.Height)});
}

size_t Renderer::CachedBytes() const {
    return _device->Compositor->Textures().Bytes();
}

void Renderer::ClearCache() {
    _device->Compositor->Textures().Clear();
    Invalidate();
}

void Renderer::Invalidate() {
    _device->Compositor->Invalidate();
}

Sprite Renderer::Capture(const Node& top) {
    const PixelRect area = {0, 0, Snap(DESIGN_SIZE.X), Snap(DESIGN_SIZE.Y)};
    // The tree is walked here, during Capture, and the page keeps the strokes: making the picture
    // later does not walk it again.
    SpritePage page(
        [area, strokes = Painter::Paint(top, SCREEN)] {
            Renderer renderer(area.Width, area.Height);
            // Made within another renderer's frame, which holds pixels of the pages that it shows until all of its
            // strokes are planned: those pages are aged by the frames that show them.
            renderer._device->Compositor->Textures().LeaveAgeing();
            renderer.DrawStrokes(strokes, {});
            Bitmap picture = renderer._device->Read();
            // Blending onto a clear background left the colours multiplied by alpha: a channel of
            // 64 at alpha 128 becomes 64 * 255 / 128 = 127.
            DivideByAlpha(picture);
            return picture;
        },
        SpritePage::Making::Drawing);
    return Sprite({top.Name(), Share(std::move(page)), area});
}

// Draws strokes as given, with no cover, and leaves the remembered cover and the statistics alone.
void Renderer::DrawStrokes(const std::vector<Stroke>& strokes, Pixel background) {
    _device->Compositor->Draw(strokes, Viewport(), background);
}

} // namespace vantrel
