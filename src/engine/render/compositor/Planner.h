#pragma once

#include "engine/render/Painter.h"
#include "engine/render/compositor/Blit.h"

#include <span>

namespace vantrel {

class PictureMaker;
struct SpritePicture;

/// Plans each frame as blits: which pictures its strokes need, and how each is laid.
///
/// What stands upright at a steady size is scaled once and then copied pixel for pixel, which is both sharp and, in
/// software, quick. What turns, grows or shrinks is stretched from a picture of nearly its size, the nearest of a few
/// sizes to each doubling, so that it reads few more pixels than it shows, and drawn sharp again once it rests. It
/// stays where the last frame laid it until some point of it would lie half a pixel from there, as what stands upright
/// moves by whole pixels, so that what turns slowly is drawn again only as often as that shows. A large picture is made
/// in pieces of 128 pixels, so that only what is seen is made and an opaque middle needs no blending; the pieces of one
/// stroke never overlap.
class Planner {
public:
    /// With `drawsStills` each frame is a picture in its own right, and nothing in it counts as changing. In software
    /// every picture is kept as pixels, which the compositor lays itself.
    Planner(PictureMaker& maker, bool drawsStills, bool isSoftware)
        : _maker(maker), _drawsStills(drawsStills), _isSoftware(isSoftware) {}

    /// The sprites that this frame shows and the last did not, whose pages are not decoded.
    std::vector<Sprite> UndecodedSprites(std::span<const Stroke> strokes, const Transform& toPixels) const;
    /// Plans a frame into `blits`, which is empty, back to front; `toPixels` maps the screen to the output's pixels.
    /// Gives, of each stroke, the end of its blits.
    std::vector<size_t> Plan(std::span<const Stroke> strokes, const Transform& toPixels, std::vector<Blit>& blits);
    /// Makes what this frame planned the last frame's.
    void EndFrame();
    /// Forgets what this frame planned, for a frame that failed; the last frame's stays the last.
    void Forget();

private:
    struct Pose;
    /// A picture that a frame turned or scaled, and where.
    struct Laid {
        std::uint64_t Key = 0;
        vantrel::Color Color;
        Transform ToPixels;
        bool IsTaken = false; ///< By a stroke of this frame, which lays it there again.
    };

    void PlanStroke(const Stroke& stroke, const Transform& toPixels);
    void PlanFill(const Stroke& stroke, const Pose& pose);
    void PlanSprite(const Stroke& stroke, const Pose& pose);
    void PlanUpright(const Stroke& stroke, const Pose& pose, SpritePicture& picture);
    void PlanStretched(const Stroke& stroke, const Pose& pose, SpritePicture& picture);
    void PlanText(const Stroke& stroke, const Pose& pose);

    /// All of the texture with that key, or a part of it, with its top left corner at that pixel.
    void AddCopy(std::uint64_t key, const TextureCache::Texture& texture, int x, int y, Color color,
                 std::optional<PixelRect> part = {});
    /// Lays a texture with a soft edge over a rectangle of the stroke's space.
    void AddStretch(std::uint64_t key, const TextureCache::Texture& texture, const Pose& pose, const Rect& rect,
                    Color color);
    /// The same for a picture, which software turns and scales several times quicker here than through surfaces of
    /// its own that it makes anew on every draw.
    void AddSoftwareStretch(std::uint64_t key, const TextureCache::Texture& texture, const Pose& pose, const Rect& rect,
                            Color color);
    /// Where a picture of that size, laid by `toPixels` from its pixels to the output's, goes: where the last frame
    /// laid it, unless some point of it lies half a pixel or more from there.
    Transform Held(std::uint64_t key, Color color, const Transform& toPixels, Vec2 size);
    /// Notes a trait of what this frame shows, and tells whether the last frame showed it too.
    bool Recurs(std::uint64_t trait);

    PictureMaker& _maker;
    bool _drawsStills;
    bool _isSoftware;
    std::vector<Blit>* _blits = nullptr; ///< Of the frame that is planned.
    PixelRect _clip;                     ///< Of the stroke that is planned.
    /// What the strokes of this frame and the last showed: each sprite, each at its size, each with the tint that went
    /// into its picture, and each scale of a text. What the last showed too stands still, and is drawn sharp.
    std::vector<std::uint64_t> _traits;
    std::vector<std::uint64_t> _lastTraits; ///< Sorted.
    /// The sprites of this frame and the last, so that no other takes an address that a trait or a key rests on.
    std::vector<Sprite> _sprites;
    std::vector<Sprite> _lastSprites;
    /// What this frame turned or scaled, and what the last did, sorted by key.
    std::vector<Laid> _laid;
    std::vector<Laid> _lastLaid;
};

} // namespace vantrel
