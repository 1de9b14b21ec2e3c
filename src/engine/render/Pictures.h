#pragma once

#include "engine/assets/Sprite.h"

#include <optional>

// The pictures that a renderer makes once, at the size at which they are shown, and then only copies.
namespace vantrel {

class GlyphCovers;
struct TextLayout;

/// What is done to a sprite. Without one, the picture is a white rectangle.
struct SpritePicture {
    vantrel::Sprite Sprite;
    int Width = 0;
    int Height = 0;
    Vec2 BorderScale; ///< Pixels to a pixel of a nine-slice's border; 0 stretches all of the sprite.
    float Sweep = 1;
    std::optional<PixelRect> Crop;
    Color Tint;
    bool FlipsX = false;
    bool FlipsY = false;
    bool IsCutout = false;
    bool IsGrey = false;

    std::uint64_t Key() const;
    /// The part of the picture within `part`, from the sprite's `pixels` as its page gives them.
    Bitmap Make(const PixelRect& part, const PixelView& pixels) const;
};

struct TextPicture {
    const TextLayout& Layout;
    float Scale = 1; ///< Pixels to a design unit.
    Color Tint;
    bool IsGrey = false;

    std::uint64_t Key() const;
    /// Where the picture lies, in pixels from the corner of the text's box, with y down.
    PixelRect Area() const;
    /// From the covers of its glyphs, which are kept there.
    Bitmap Make(GlyphCovers& covers) const;
};

/// Adds a transparent pixel all round and colours the transparent ones like their neighbours, so that the picture has
/// smooth edges without a dark fringe when it is turned or stretched.
Bitmap WithSoftEdge(const Bitmap& picture);
/// Makes a square picture look alike turned by a quarter about its middle: each pixel of the other quarters takes the
/// one of the top left quarter a quarter turn away, as art drawn alike in each quarter comes out only roughly so.
void MakeOwnQuarterTurn(Bitmap& picture);
/// Undoes the darkening of what was blended onto a transparent background.
void DivideByAlpha(Bitmap& picture);

Color Greyed(Color color);
/// Inline, since pictures are made of millions of them.
inline Pixel ToPixel(Color color) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): the channel is never negative
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
    return {byte(color.B), byte(color.G), byte(color.R), byte(color.A)};
}
/// The nearest pixel, with halves always rounded the same way so that neighbours meet.
int Snap(float pixels);

} // namespace vantrel
