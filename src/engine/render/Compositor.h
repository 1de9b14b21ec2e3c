#pragma once

#include "engine/render/Painter.h"
#include "engine/render/TextureCache.h"

namespace vantrel {

struct SpritePicture;

/// Carries strokes out on an SDL renderer.
///
/// What stands upright at a steady size is scaled once and then copied pixel for pixel, which is both sharp and, in
/// software, quick. What turns, grows or shrinks is stretched from a picture of nearly its size.
class Compositor {
public:
    /// With `drawsStills` each frame is a picture in its own right, and nothing in it counts as changing.
    Compositor(SDL_Renderer* renderer, bool drawsStills);

    void Draw(const std::vector<Stroke>& strokes, const PixelRect& viewport, Pixel background);
    TextureCache& Textures() { return _textures; }

private:
    struct Pose;

    void DecodeNewPages(const std::vector<Stroke>& strokes, const Transform& toPixels);
    void DrawFill(const Stroke& stroke, const Pose& pose);
    void DrawSprite(const Stroke& stroke, const Pose& pose);
    void DrawUpright(const Stroke& stroke, const Pose& pose, SpritePicture& picture);
    void DrawStretched(const Stroke& stroke, const Pose& pose, SpritePicture& picture);
    void DrawText(const Stroke& stroke, const Pose& pose);

    /// All of the texture, or a part of it, with its top left corner at that pixel.
    void Copy(const TextureCache::Texture& texture, int x, int y, Color color, std::optional<PixelRect> part = {});
    /// Lays a texture with a soft edge over a rectangle of the stroke's space.
    void Stretch(const TextureCache::Texture& texture, const Pose& pose, const Rect& rect, Color color);
    /// The same for a picture, which software turns and scales several times quicker here than through surfaces of
    /// its own that it makes anew on every draw.
    void StretchPixels(const Bitmap& picture, const Pose& pose, const Rect& rect, Color color);
    void SetClip(const PixelRect& clip);
    /// Notes a look that is drawn in this frame, and tells whether it was drawn in the last.
    bool Recurs(std::uint64_t look);

    SDL_Renderer* _renderer;
    TextureCache _textures;
    bool _drawsStills;
    bool _isSoftware;
    PixelRect _clip;
    TextureCache::Texture _stretched; ///< What `StretchPixels` draws into; as large as the largest so far.
    std::vector<std::uint64_t> _looks;
    std::vector<std::uint64_t> _lastLooks; ///< Sorted.
};

} // namespace vantrel
