#pragma once

#include "engine/render/TextureCache.h"
#include "engine/render/compositor/Ink.h"

namespace vantrel {

/// One call that draws a part of a frame, planned before any is made.
///
/// Its key is what a kept frame rests on: two blits with the same key change the pixels within their reach alike, so
/// a blit that the last frame had, under the same key and in the same order, leaves its pixels as they are. Every field
/// below that changes a pixel goes into the key, and a picture's key into that of each blit that draws it: a picture's
/// key names the same pixels for as long as the sprite whose address it rests on is held.
struct Blit {
    enum class Kind : std::uint8_t {
        Fill,            ///< Fills its reach with its colour.
        Copy,            ///< Copies a part of a texture pixel for pixel.
        Stretch,         ///< Has the renderer turn or scale a texture.
        SoftwareStretch, ///< Turns or scales a picture kept as pixels, in the compositor's own code.
    };

    Blit::Kind Kind = Kind::Fill;
    PixelRect Reach;              ///< The pixels that it may change, all within its stroke's clip.
    std::uint64_t Key = 0;        ///< The same only for blits that change the pixels within their reach alike.
    std::uint64_t PictureKey = 0; ///< Of the texture or the picture that it draws; 0 for a fill.
    vantrel::Color Color;         ///< Of a fill; for the others, the tint.

    /// Of a copy or a stretch, and good until the frame's end: of the last frame's blits, only the key, the reach and
    /// the fields that are not pointers may be read.
    const TextureCache::Texture* Texture = nullptr;
    PixelRect Source; ///< Of a copy: the part of the texture that it copies.
    int X = 0;        ///< Of a copy: where the source's top left corner goes.
    int Y = 0;

    vantrel::Rect Target; ///< Of a stretch: where all of the texture goes, in pixels, before it is turned.
    float Degrees = 0;    ///< Of a stretch: clockwise, about the target's centre.
    int Flip = 0;         ///< Of a stretch: as SDL has it.

    const Bitmap* Picture = nullptr; ///< Of a software stretch, and good until the frame's end.
    Transform ToPixels;              ///< Of a software stretch: from the picture's pixels to the output's.
    /// Of a software stretch: where its picture has ink, which outlives the picture, since the last frame's is read.
    std::shared_ptr<const vantrel::Ink> Ink;
};

} // namespace vantrel
