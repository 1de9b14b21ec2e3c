#pragma once

#include "engine/render/Painter.h"
#include "engine/render/TextureCache.h"
#include "engine/render/compositor/Blitter.h"
#include "engine/render/compositor/FrameChanges.h"
#include "engine/render/compositor/PictureMaker.h"
#include "engine/render/compositor/Planner.h"

struct SDL_Surface;

namespace vantrel {

/// Carries strokes out on an SDL renderer, in four steps, each of its own part: the `Planner` plans the frame as
/// blits, the `PictureMaker` makes the pictures that they lack, `FrameChanges` finds where they differ from the last
/// frame's, and the `Blitter` carries them out there.
///
/// In software the output keeps the last frame, and only where what is drawn differs from it is it drawn again.
class Compositor {
public:
    /// With `drawsStills` each frame is a picture in its own right, and nothing in it counts as changing. A software
    /// renderer that draws into a surface of its own, not a window's, names it as its `target`, or nothing is laid
    /// straight into its pixels. Its textures are made by `make`, or by SDL. What software lays it lays in those
    /// `registers` where the processor has them.
    Compositor(SDL_Renderer* renderer, bool drawsStills, SDL_Surface* target = nullptr, TextureMaker make = {},
               Registers registers = WidestRegisters());

    /// What it throws leaves nothing behind, and the next frame draws all of the output; a blit that cannot be carried
    /// out is reported, and so is a picture that cannot be made, which is left out. Strokes that `lackHidden`, what lay
    /// under the last frame's cover, are drawn only if that still covers all of the output: if not, it returns false
    /// and draws nothing.
    bool Draw(const std::vector<Stroke>& strokes, const PixelRect& viewport, Pixel background, bool lackHidden = false);
    /// Of the strokes that it drew last, the last that covers all of the output opaquely, or -1.
    int CoveringStroke() const { return _coveringStroke; }
    TextureCache& Textures() { return _textures; }

    /// Makes the next frame draw all of the output: for when its pixels were lost, or it was never drawn.
    void Invalidate() { _isValid = false; }
    /// Where the last frame drew, in pixels of the output; empty when it changed nothing.
    const std::vector<PixelRect>& Changed() const { return _changes.Changed(); }

private:
    bool DrawFrame(const std::vector<Stroke>& strokes, const PixelRect& viewport, Pixel background, bool lackHidden);
    /// Plans the strokes from the first on, and finds how they change the output.
    void PlanFrom(size_t first, const std::vector<Stroke>& strokes, const Transform& toPixels, const PixelRect& output,
                  bool keeps);

    TextureCache _textures;
    Blitter _blitter;
    PictureMaker _maker;
    Planner _planner;
    FrameChanges _changes;
    std::vector<Blit> _blits;
    std::vector<Blit> _lastBlits;
    /// Of a rectangle of pixels, where it begins and ends.
    struct Edges {
        int Left;
        int Top;
        int Right;
        int Bottom;

        static Edges Of(const PixelRect& rect) { return {rect.X, rect.Y, rect.X + rect.Width, rect.Y + rect.Height}; }
        /// Whether they have pixels in common, as their `Intersection` does.
        bool Overlaps(const Edges& other) const {
            return std::max(Left, other.Left) < std::min(Right, other.Right) &&
                   std::max(Top, other.Top) < std::min(Bottom, other.Bottom);
        }
    };
    std::vector<Edges> _reaches; ///< Of this frame's blits, in their order.
    bool _isValid = false;       ///< Whether the output shows the last frame.
    PixelRect _output;
    Pixel _background;
    /// Of the stroke that covered all of the last frame's output opaquely, what it draws; 0 if none did. While it stays
    /// as it is, nothing before it shows, and nothing before it is planned.
    std::uint64_t _cover = 0;
    int _coveringStroke = -1;
};

} // namespace vantrel
