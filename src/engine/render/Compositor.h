#pragma once

#include "engine/render/Damage.h"
#include "engine/render/Painter.h"
#include "engine/render/TextureCache.h"

#include <functional>
#include <optional>

struct SDL_Surface;

namespace vantrel {

struct SpritePicture;
struct TextLayout;
struct TextPicture;

/// Carries strokes out on an SDL renderer.
///
/// What stands upright at a steady size is scaled once and then copied pixel for pixel, which is both sharp and, in
/// software, quick. What turns, grows or shrinks is stretched from a picture of nearly its size.
///
/// In software the output keeps the last frame, and only where what is drawn differs from it is it drawn again: each
/// frame is first taken down as copies and fills, and those that the last frame did not have, or has no longer, mark
/// their pixels.
class Compositor {
public:
    /// With `drawsStills` each frame is a picture in its own right, and nothing in it counts as changing. A software
    /// renderer that draws into a surface of its own, not a window's, names it as its `target`, or nothing is laid
    /// straight into its pixels. Its textures are made by `make`, or by SDL.
    Compositor(SDL_Renderer* renderer, bool drawsStills, SDL_Surface* target = nullptr, TextureMaker make = {});

    void Draw(const std::vector<Stroke>& strokes, const PixelRect& viewport, Pixel background);
    TextureCache& Textures() { return _textures; }

    /// Makes the next frame draw all of the output: for when its pixels were lost, or it was never drawn.
    void Invalidate() { _isValid = false; }
    /// Where the last frame drew, in pixels of the output; empty when it changed nothing.
    const std::vector<PixelRect>& Changed() const { return _changed; }

private:
    struct Pose;

    /// One call to the renderer, taken down before any is made.
    struct Blit {
        enum class Kind : std::uint8_t { Fill, Copy, Turn, Pixels };

        Blit::Kind Kind = Kind::Fill;
        PixelRect Reach;                                ///< The pixels that it may change, all within its clip.
        std::uint64_t Look = 0;                         ///< The same for blits that change the same pixels alike.
        const TextureCache::Texture* Texture = nullptr; ///< Good until the frame's end.
        const Bitmap* Picture = nullptr;                ///< Of pixels that are turned or scaled.
        vantrel::Color Color;
        PixelRect Part; ///< Of the texture; for a fill, the area filled.
        int X = 0;      ///< Where the part's top left corner goes.
        int Y = 0;
        Transform ToPixels; ///< From a turned texture's pixels, or a picture's, to the output's.
        float Degrees = 0;  ///< Clockwise.
        int Flip = 0;       ///< As SDL has it.
    };

    /// A picture that a frame lacks. As the frame is taken down they are only ordered, and then all are made side by
    /// side: `Make` reads only pixels that were read before it runs, and the fields of the text's glyphs, which are
    /// made before it runs.
    struct Order {
        std::uint64_t Key = 0;
        vantrel::Sprite Sprite;
        const TextLayout* Text = nullptr;
        size_t Area = 0; ///< In pixels, at most.
        std::function<Bitmap()> Make;
        bool AsPixels = false;
        std::optional<TextureCache::Examined> Made;
    };

    void DecodeNewPages(const std::vector<Stroke>& strokes, const Transform& toPixels);
    /// Takes a stroke down as blits.
    void TakeDown(const Stroke& stroke, const Transform& toPixels);
    /// The texture of the picture that `make` makes from the sprite's pixels, or of a text.
    template <class Make>
    const TextureCache::Texture& SpriteTexture(std::uint64_t key, const Sprite& sprite, size_t area, Make make,
                                               bool asPixels = false);
    const TextureCache::Texture& TextTexture(std::uint64_t key, const TextPicture& picture, bool hasSoftEdge,
                                             bool asPixels = false);
    /// Made at once, unless orders are taken and the frame lacks enough to make side by side: then it stands for
    /// nothing until it is made.
    const TextureCache::Texture& Ordered(Order order);
    /// Makes what was ordered, side by side, and keeps it.
    void FillOrders();
    void DrawFill(const Stroke& stroke, const Pose& pose);
    void DrawSprite(const Stroke& stroke, const Pose& pose);
    void DrawUpright(const Stroke& stroke, const Pose& pose, SpritePicture& picture);
    void DrawStretched(const Stroke& stroke, const Pose& pose, SpritePicture& picture);
    void DrawText(const Stroke& stroke, const Pose& pose);

    /// All of the texture with that key, or a part of it, with its top left corner at that pixel.
    void Copy(std::uint64_t key, const TextureCache::Texture& texture, int x, int y, Color color,
              std::optional<PixelRect> part = {});
    /// Lays a texture with a soft edge over a rectangle of the stroke's space.
    void Stretch(std::uint64_t key, const TextureCache::Texture& texture, const Pose& pose, const Rect& rect,
                 Color color);
    /// The same for a picture, which software turns and scales several times quicker here than through surfaces of
    /// its own that it makes anew on every draw.
    void StretchPixels(std::uint64_t key, const Bitmap& picture, const Pose& pose, const Rect& rect, Color color);
    /// Notes a look that is drawn in this frame, and tells whether it was drawn in the last.
    bool Recurs(std::uint64_t look);

    /// Finds the last opaque cover of each square. `strokeEnds` has, of each stroke, the end of its blits.
    void FindCovers(const std::vector<size_t>& strokeEnds);
    /// Marks what differs between the last frame's blits and this one's, which are alike in order where they match.
    void FindChanges();
    /// Carries out a blit where it falls within a rectangle of the output.
    void Execute(const Blit& blit, const PixelRect& within);
    void ApplyClip(const PixelRect& clip);
    /// The pixels that software draws into, where what it turns and scales can be laid directly; null where they
    /// cannot be had, or are not laid out as a picture is.
    SDL_Surface* FindTarget() const;
    /// Where it replaces every pixel, within what it reaches.
    static PixelRect OpaqueReach(const Blit& blit);

    SDL_Renderer* _renderer;
    SDL_Surface* _ownTarget;
    SDL_Surface* _target = nullptr; ///< Of this frame.
    TextureCache _textures;
    bool _drawsStills;
    bool _isSoftware;
    bool _isValid = false;
    PixelRect _clip;        ///< Of the stroke that is taken down.
    PixelRect _appliedClip; ///< The renderer's.
    PixelRect _output;
    Pixel _background;
    TextureCache::Texture _stretched; ///< What `StretchPixels` draws into; as large as the largest so far.
    bool _takesOrders = false;
    std::vector<Order> _orders;
    TextureCache::Texture _ordered; ///< What an ordered picture stands for.
    size_t _placeholders = 0;       ///< The times that it has.
    size_t _lackedArea = 0;         ///< Of the pictures that this frame did not find kept.
    std::vector<std::uint64_t> _looks;
    std::vector<std::uint64_t> _lastLooks; ///< Sorted.
    std::vector<Blit> _blits;
    std::vector<Blit> _lastBlits;
    /// The sprites of this frame and the last, so that no other takes the address that a blit's look rests on.
    std::vector<Sprite> _sprites;
    std::vector<Sprite> _lastSprites;
    Damage _damage;
    /// Of each square of the output, the first of the blits of the last stroke that covers it whole and opaquely; -1
    /// for none.
    std::vector<int> _covers;
    std::vector<int> _lastCovers;
    std::vector<PixelRect> _changed;
};

} // namespace vantrel
